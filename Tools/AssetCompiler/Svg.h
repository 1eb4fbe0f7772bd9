#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "Geometry.h"

/// Questions about single SVG elements.
namespace assets::svg {

using Element = pugi::xml_node;

inline constexpr const char* LABEL = "inkscape:label";
inline constexpr const char* TITLE = "data-title";

bool is(Element element, std::string_view tag);
bool isLabelled(Element element);
/// Whether the element, or anything in it, is a node or a button's title rather than plain artwork.
bool holdsNodes(Element element);
/// Whether it is a bare shape with neither fill nor stroke, such as a hot-spot.
bool isUnpainted(Element element);

void set(Element element, const char* attribute, const std::string& value);
/// The value of an attribute or style property on the element or its nearest ancestor that has one.
std::string inherited(Element element, const std::string& property, const std::string& fallback = "");
/// The `count` numbers of an attribute, or none if it is absent; throws when it holds anything else.
std::vector<double> numbers(Element element, const char* attribute, size_t count);
double number(Element element, const char* attribute, double fallback);

/// From the element's own coordinates to the page's.
Transform toPage(Element element);
/// On the page: the element's `data-box`, or else a `<rect>`'s geometry.
std::optional<Box> declaredBox(Element element);
/// Pixels a point.
double zoom(Element element);

}  // namespace assets::svg
