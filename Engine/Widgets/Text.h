#pragma once

#include "Engine/Graphics/FontCache.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Widgets/Widget.h"

namespace engine {

enum class TextAlign { LEFT, CENTER, RIGHT };

/// A label. It is as large as its lines, unless it is given an area to wrap in.
class Text : public Widget {
public:
    static constexpr float DEFAULT_FONT_SIZE = 24;

    static Text* create() { return make<Text>(); }
    static Text* create(const std::string& text, const Font& font);

    const std::string& getString() const { return string; }
    void setString(const std::string& text);
    const Font& getFont() const { return font; }
    void setFont(const Font& newFont);
    void setFontSize(float size) { setFont({font.file, size}); }
    Color getTextColor() const { return textColor; }
    void setTextColor(Color color) { textColor = color; }
    void setAlignment(TextAlign alignment) { align = alignment; }
    /// Lines wrap at the area's width. Centred text is centred in its height too; other text starts at its top.
    void setTextAreaSize(Size size);

    /// The size of the lines themselves, with or without an area.
    Size getTextSize() const;
    float getLineHeight() const { return font.size * FontCache::LINE_HEIGHT; }
    /// The bottom of the gap before the letter at a byte offset, in the label's coordinates.
    Vec2 getCaretPosition(std::size_t offset) const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Line {
        std::size_t offset;
        std::string text;
        float width;
        Bitmap bitmap;
    };

    void layOut();
    void addParagraph(std::string_view paragraph);
    std::size_t lengthThatFits(std::string_view text) const;
    Rect getLineBox(std::size_t index) const;

    std::string string;
    Font font{.size = DEFAULT_FONT_SIZE};
    Color textColor = Color::WHITE;
    TextAlign align = TextAlign::LEFT;
    std::optional<Size> area;
    std::vector<Line> lines;
    /// The font size, in pixels, of the lines' bitmaps.
    float rasterSize = 0;
};

}  // namespace engine
