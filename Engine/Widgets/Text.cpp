/*
 * Breaks a string into lines and draws each from a bitmap that it keeps. A new string, font or
 * area lays everything out again, which also drops the bitmaps; draw makes them when they are
 * missing. Colour and alignment are applied later, so changing them needs no new layout.
 */
#include "Engine/Widgets/Text.h"

#include <algorithm>

#include "Engine/Core/Director.h"
#include "Engine/Core/Utf8.h"

namespace engine {
namespace {
/// Text is rasterised for its size on screen, and again when that has changed by more than this share.
constexpr float TOLERATED_SCALING = 0.1f;
}  // namespace

Text* Text::create(const std::string& text, const Font& font) {
    auto* label = create();
    // Set directly, as setString lays the text out with it straight after.
    label->font = font;
    label->setString(text);
    return label;
}

void Text::setString(const std::string& text) {
    string = text;
    layOut();
}

void Text::setFont(const Font& newFont) {
    font = newFont;
    layOut();
}

void Text::setTextAreaSize(Size size) {
    area = size;
    layOut();
}

Size Text::getTextSize() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return {width, getLineHeight() * static_cast<float>(lines.size())};
}

Vec2 Text::getCaretPosition(std::size_t offset) const {
    if (lines.empty()) return getLineBox(0).origin;
    // The last line that starts at or before the offset. The first starts at 0, so there is one;
    // with lines at 0 and 3, offset 3 is the start of the second.
    const auto line = std::ranges::upper_bound(lines, offset, {}, &Line::offset) - 1;
    const float before = director().fonts().measure(line->text.substr(0, offset - line->offset), font);
    return getLineBox(line - lines.begin()).origin + Vec2{before, 0};
}

void Text::layOut() {
    lines.clear();
    // Running on to start == size gives "a\n" a second, empty line for the caret to stand on. An
    // empty string has no lines.
    for (std::size_t start = 0; !string.empty() && start <= string.size();) {
        const std::size_t end = std::min(string.find('\n', start), string.size());
        addParagraph(std::string_view(string).substr(start, end - start));
        start = end + 1;
    }
    setContentSize(area.value_or(getTextSize()));
}

void Text::addParagraph(std::string_view paragraph) {
    // The body runs once even for an empty paragraph, which keeps blank lines.
    do {
        std::string_view line = paragraph.substr(0, area ? lengthThatFits(paragraph) : paragraph.size());
        paragraph.remove_prefix(line.size());
        // The space at a wrap is left out of the line's width but has been consumed, so the next
        // line starts after it.
        if (!paragraph.empty() && line.ends_with(' ')) line.remove_suffix(1);
        // This works only while the paragraph is a view into string itself and not into a copy.
        const auto offset = static_cast<std::size_t>(line.data() - string.data());
        lines.push_back({offset, std::string(line), director().fonts().measure(line, font), {}});
    } while (!paragraph.empty());
}

std::size_t Text::lengthThatFits(std::string_view text) const {
    const float room = area.value_or(Size{}).width;
    float width = 0;
    std::size_t length = 0;
    std::size_t afterLastSpace = 0;
    for (const std::string_view letter : utf8::letters(text)) {
        width += director().fonts().measure(letter, font);
        // With room for three equal letters, "ab cd" breaks after "ab ". The first letter is taken
        // however wide it is, or addParagraph would never finish.
        if (width > room && length > 0 && letter != " ") return afterLastSpace > 0 ? afterLastSpace : length;
        length += letter.size();
        if (letter == " ") afterLastSpace = length;
    }
    return length;
}

Rect Text::getLineBox(std::size_t index) const {
    const Size box = getContentSize();
    const float width = index < lines.size() ? lines[index].width : 0;
    const float share = align == TextAlign::CENTER ? 0.5f : align == TextAlign::RIGHT ? 1 : 0;
    // Two lines of 20 centred in a box of 100 have their top at 70, so the first one's bottom is
    // at 50.
    const float top = align == TextAlign::CENTER ? (box.height + getTextSize().height) / 2 : box.height;
    return {(box.width - width) * share, top - getLineHeight() * static_cast<float>(index + 1), width, getLineHeight()};
}

void Text::draw(Renderer& renderer, const DrawState& state) {
    const float wanted = font.size * state.toScreen.magnification() * renderer.getPixelScale();
    if (wanted < 1) return;
    if (std::abs(wanted - rasterSize) > wanted * TOLERATED_SCALING) {
        rasterSize = wanted;
        for (Line& line : lines) line.bitmap = {};
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        if (line.text.empty()) continue;
        // Uses rasterSize and not the wanted size, so that new lines match those already made.
        if (!line.bitmap)
            line.bitmap = renderer.upload(
                director().fonts().rasterise(line.text, {font.file, rasterSize}, renderer.getLargestBitmapSide()));
        renderer.drawBitmap(line.bitmap, getLineBox(i), {state.toScreen, state.tint * textColor});
    }
}

}  // namespace engine
