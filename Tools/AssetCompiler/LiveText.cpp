/*
 * Boils a text element and its tspans down to one string with a size, colour, alignment and origin
 * in page units. Size, colour, alignment and x are taken from the first line alone; later lines
 * add only their words and their baselines. Baselines are worked out in the text's own
 * coordinates, and the text's transform is applied once at the end.
 */
#include "LiveText.h"

#include <cstdlib>
#include <stdexcept>

namespace assets {
namespace {

/// How far above the baseline the middle of a line of the game's font lies, as a share of the font size.
constexpr double LINE_MIDDLE = 0.436;

std::array<int, 3> readColor(svg::Element text) {
    std::string color = svg::inherited(text, "fill", "black");
    if (color == "currentColor") color = svg::inherited(text, "color", "black");
    if (color == "black") return {0, 0, 0};
    if (color == "white") return {255, 255, 255};
    if (!color.starts_with('#') || (color.size() != 4 && color.size() != 7)) {
        throw std::invalid_argument("live text needs a fill such as #f4e8cf, not \"" + color + "\"");
    }
    // One digit a channel for #rgb (4 / 3) and two for #rrggbb (7 / 3). A single digit is doubled
    // by 0x11, so "a" becomes 10 * 17 = 170, the same as "aa".
    const size_t digits = color.size() / 3;
    const auto channel = [&](size_t i) {
        return std::stoi(color.substr(1 + i * digits, digits), nullptr, 16) * (digits == 1 ? 0x11 : 1);
    };
    return {channel(0), channel(1), channel(2)};
}

std::string lineOf(svg::Element element) {
    std::string text = element.text().get();
    if (svg::inherited(element, "xml:space") == "preserve") return text;
    constexpr const char* SPACES = " \t\r\n";
    const size_t first = text.find_first_not_of(SPACES);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(SPACES) + 1 - first);
}

// A line without y starts from the baseline of the line before, and dy then shifts it. A dy in em
// counts in font sizes: "1.2em" at size 20 moves it by 24.
double baselineOf(svg::Element line, double previous, double fontSize) {
    const auto dy = line.attribute("dy");
    const double unit = std::string_view(dy.value()).ends_with("em") ? fontSize : 1;
    return line.attribute("y").as_double(previous) + dy.as_double() * unit;
}

}  // namespace

LiveText LiveText::read(svg::Element text) {
    std::vector<svg::Element> lines;
    // The element is a line itself if it has words of its own or no tspans. So `lines` is never
    // empty, and `front` below is valid.
    if (!text.child("tspan") || !lineOf(text).empty()) lines.push_back(text);
    for (svg::Element line : text.children("tspan")) lines.push_back(line);

    const svg::Element first = lines.front();
    const double fontSize = std::strtod(svg::inherited(first, "font-size", "12").c_str(), nullptr);
    const double top = baselineOf(first, text.attribute("y").as_double(), fontSize);
    double bottom = top;
    std::string string = lineOf(first);
    for (size_t i = 1; i < lines.size(); ++i) {
        string += "\n" + lineOf(lines[i]);
        bottom = baselineOf(lines[i], bottom, fontSize);
    }

    const Transform toPage = svg::toPage(text);
    const std::string anchor = svg::inherited(first, "text-anchor");
    const double x = first.attribute("x").as_double(text.attribute("x").as_double());
    // The origin lies midway between the first and last baselines, raised by the share for the
    // middle of a line. With baselines at 100 and 140 and size 20, y is 120 - 8.72 = 111.28 before
    // the transform.
    return {.string = string,
            .size = fontSize * toPage.magnification(),
            .color = readColor(first),
            .alignment = anchor == "middle" ? 0.5
                         : anchor == "end"  ? 1
                                            : 0,
            .origin = toPage.apply(Point{x, (top + bottom) / 2 - LINE_MIDDLE * fontSize})};
}

}  // namespace assets
