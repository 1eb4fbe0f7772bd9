/*
 * Does the arithmetic of upright boxes and affine maps on a page whose y axis points down, and
 * reads such maps from attribute text. A transform attribute is cut into named steps, and each
 * becomes a matrix that is multiplied on the right of the result so far, so the step written last
 * acts on a point first. Boxes are stored as a corner and a size, but they are joined and cut by
 * their edges.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <stdexcept>

namespace assets {
namespace {

constexpr const char* SEPARATORS = " ,\t\r\n";

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

Transform translation(double x, double y) {
    return {.e = x, .f = y};
}

Transform rotation(double degrees) {
    const double sine = std::sin(radians(degrees));
    const double cosine = std::cos(radians(degrees));
    return {cosine, sine, -sine, cosine};
}

// A single number for `translate` leaves y at 0; a single number for `scale` serves both axes,
// since front and back are then the same element. A known name with the wrong count of numbers
// matches no line and ends in the throw.
Transform step(const std::string& name, const std::vector<double>& v) {
    const size_t count = v.size();
    if (name == "translate" && (count == 1 || count == 2)) return translation(v[0], count == 2 ? v[1] : 0);
    if (name == "scale" && (count == 1 || count == 2)) return {.a = v.front(), .d = v.back()};
    if (name == "rotate" && count == 1) return rotation(v[0]);
    // Read from the right: move the centre to the origin, turn, move back.
    if (name == "rotate" && count == 3) return translation(v[1], v[2]) * rotation(v[0]) * translation(-v[1], -v[2]);
    if (name == "skewX" && count == 1) return {.c = std::tan(radians(v[0]))};
    if (name == "skewY" && count == 1) return {.b = std::tan(radians(v[0]))};
    if (name == "matrix" && count == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
    throw std::invalid_argument("cannot read the transform step \"" + name + "\"");
}

}  // namespace

Box Box::between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

Box Box::grown(double margin) const {
    return between(x - margin, y - margin, right() + margin, bottom() + margin);
}

Box Box::scaled(double factor) const {
    return {x * factor, y * factor, width * factor, height * factor};
}

// A box without size still counts as a point here. Mapping a box relies on this to gather its
// corners.
Box Box::united(const Box& other) const {
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

// Boxes that do not meet give a negative size, which `empty` reports: spans 0 to 10 and 20 to 30
// yield a left edge of 20 and a width of -10.
Box Box::within(const Box& other) const {
    return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                   std::min(bottom(), other.bottom()));
}

Box Box::snapped() const {
    return between(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom()));
}

Transform Transform::parse(const std::string& text) {
    Transform result;
    for (size_t at = text.find_first_not_of(SEPARATORS); at != std::string::npos;) {
        const size_t open = text.find('(', at);
        // If there is no opening bracket, this search starts at npos and fails too, so one test
        // covers both brackets.
        const size_t close = text.find(')', open);
        if (close == std::string::npos) throw std::invalid_argument("cannot read the transform \"" + text + "\"");
        const std::string name = text.substr(at, text.find_first_of(" (", at) - at);
        result = result * step(name, parseNumbers(text.substr(open + 1, close - open - 1)));
        at = text.find_first_not_of(SEPARATORS, close + 1);
    }
    return result;
}

// The product applies `inner` first and then this map. Its offset is therefore the inner offset
// sent through this map, not the sum of the two.
Transform Transform::operator*(const Transform& inner) const {
    const Point origin = apply(Point{inner.e, inner.f});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Point Transform::apply(Point point) const {
    return {a * point.x + c * point.y + e, b * point.x + d * point.y + f};
}

// A turned box is no longer upright, so the result is the upright box round its four mapped
// corners and can be larger than the shape itself.
Box Transform::apply(const Box& box) const {
    const auto corner = [&](Point share) {
        const Point point = apply(box.at(share));
        return Box{point.x, point.y};
    };
    return corner({0, 0}).united(corner({1, 0})).united(corner({0, 1})).united(corner({1, 1}));
}

// The root of the factor by which areas grow: scale(2, 8) gives 4. Taking the absolute value lets
// mirrored maps work.
double Transform::magnification() const {
    return std::sqrt(std::abs(a * d - b * c));
}

std::vector<double> parseNumbers(const std::string& text) {
    std::vector<double> numbers;
    for (const char* at = text.c_str();;) {
        at += std::strspn(at, SEPARATORS);
        char* end = nullptr;
        const double number = std::strtod(at, &end);
        // strtod does not advance when it finds no number, so both the end of the text and the
        // first stray word stop the loop: "10,20px" gives 10 and 20.
        if (end == at) return numbers;
        numbers.push_back(number);
        at = end;
    }
}

}  // namespace assets
