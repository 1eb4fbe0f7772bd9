#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Graphics/Image.h"

namespace engine {

class FileUtils;

struct Font {
    /// Empty for the default font.
    std::string file;
    float size = 0;
};

/// Measures and rasterises single lines of text. A letter that a font lacks comes from the first fallback that has it.
class FontCache {
public:
    /// A line is this many font sizes high, and its baseline this many below its top, in every font.
    static constexpr float LINE_HEIGHT = 1.3f;
    static constexpr float BASELINE = 1.02f;

    explicit FontCache(FileUtils& files);
    ~FontCache();

    /// The first is also the default font.
    void setFallbacks(std::vector<std::string> fontFiles) { fallbacks = std::move(fontFiles); }
    bool hasGlyph(const std::string& fontFile, char32_t letter) { return faceFor(fontFile, letter).hasGlyph; }
    float measure(std::string_view line, const Font& font);
    /// White letters, one line high, at `font.size` pixels, and at most `widest` pixels wide: the letters beyond are
    /// left out.
    Image rasterise(std::string_view line, const Font& font, int widest);

private:
    class Face;
    struct Choice {
        Face* face = nullptr;
        bool hasGlyph = false;
    };
    struct Run {
        Face* face;
        std::string text;
    };

    Face* open(const std::string& fontFile);
    /// The longest start of the text that is no wider than `room`.
    static std::string lengthThatFits(Face& face, const std::string& text, int pixels, int room);
    Choice faceFor(const std::string& fontFile, char32_t letter);
    std::vector<Run> splitIntoRuns(std::string_view line, const std::string& fontFile);

    FileUtils& files;
    std::vector<std::string> fallbacks;
    /// Null for a file that could not be opened.
    std::map<std::string, std::unique_ptr<Face>> faces;
};

}  // namespace engine
