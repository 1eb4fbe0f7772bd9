/*
 * Reads SVG attributes and styles as the rest of the compiler needs them: inherited properties,
 * checked numbers, and boxes in page coordinates. The functions keep no state and find context by
 * climbing from an element through its parents. Malformed numbers raise std::invalid_argument,
 * while an absent attribute yields an empty result or a fallback.
 */
#include "Svg.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

namespace assets::svg {
namespace {

// A style declaration wins over an attribute of the same name. "fill: none; stroke:red" is read as
// the pairs fill/none and stroke/red; the last one needs no semicolon.
std::string ownValue(Element element, const std::string& property) {
    std::istringstream style(element.attribute("style").value());
    for (std::string name, value;
         std::getline(style >> std::ws, name, ':') && std::getline(style >> std::ws, value, ';');) {
        if (name == property) return value;
    }
    return element.attribute(property.c_str()).value();
}

}  // namespace

bool is(Element element, std::string_view tag) {
    return element.name() == tag;
}

bool isLabelled(Element element) {
    return !element.attribute(LABEL).empty();
}

bool holdsNodes(Element element) {
    const auto isNode = [](Element e) { return isLabelled(e) || e.attribute(TITLE).as_bool(); };
    // find_node looks only below the element, so the element itself is tested separately.
    return isNode(element) || element.find_node(isNode);
}

bool isUnpainted(Element element) {
    constexpr std::array SHAPES{"rect", "circle", "ellipse", "path", "polygon"};
    // A group counts as unpainted when all its children do, so an empty group does too.
    if (is(element, "g")) return std::ranges::all_of(element.children(), isUnpainted);
    // SVG fills shapes in black unless told otherwise, so a missing fill counts as paint; a
    // missing stroke does not.
    return std::ranges::any_of(SHAPES, [&](const char* tag) { return is(element, tag); }) &&
           inherited(element, "fill") == "none" && inherited(element, "stroke", "none") == "none" &&
           !element.attribute("filter");
}

void set(Element element, const char* attribute, const std::string& value) {
    // Removing the old attribute first keeps a second call from leaving two of the same name.
    element.remove_attribute(attribute);
    element.append_attribute(attribute) = value.c_str();
}

std::string inherited(Element element, const std::string& property, const std::string& fallback) {
    for (; element; element = element.parent()) {
        std::string value = ownValue(element, property);
        if (!value.empty() && value != "inherit") return value;
    }
    return fallback;
}

std::vector<double> numbers(Element element, const char* attribute, size_t count) {
    if (!element.attribute(attribute)) return {};
    const std::string text = element.attribute(attribute).value();
    auto values = parseNumbers(text);
    if (values.size() != count) {
        throw std::invalid_argument(attribute + ("=\"" + text + "\" should be ") +
                                    (count == 1 ? "a number" : std::to_string(count) + " numbers"));
    }
    return values;
}

double number(Element element, const char* attribute, double fallback) {
    const auto values = numbers(element, attribute, 1);
    return values.empty() ? fallback : values[0];
}

Transform toPage(Element element) {
    if (!element) return {};
    // The element's own transform acts first and its ancestors' after it: scale(2) inside
    // translate(10, 0) takes x = 3 to 6, then to 16.
    return toPage(element.parent()) * Transform::parse(element.attribute("transform").value());
}

std::optional<Box> declaredBox(Element element) {
    // A `data-box` takes precedence even on a `<rect>`, and passes through the element's own
    // transform as well.
    if (const auto v = numbers(element, "data-box", 4); !v.empty()) {
        return toPage(element).apply(Box{v[0], v[1], v[2], v[3]});
    }
    if (!is(element, "rect")) return std::nullopt;
    return toPage(element).apply(Box{number(element, "x", 0), number(element, "y", 0), number(element, "width", 0),
                                     number(element, "height", 0)});
}

double zoom(Element element) {
    const auto values = parseNumbers(inherited(element, "data-zoom", "1"));
    if (values.size() != 1 || values[0] <= 0) throw std::invalid_argument("data-zoom should be a number above 0");
    return values[0];
}

}  // namespace assets::svg
