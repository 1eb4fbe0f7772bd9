#pragma once

#include <string>
#include <vector>

namespace assets {

struct Point {
    double x = 0;
    double y = 0;
};

/// An upright rectangle, with y down.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Box between(double left, double top, double right, double bottom);
    bool operator==(const Box&) const = default;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }

    Box grown(double margin) const;
    Box scaled(double factor) const;
    Box united(const Box& other) const;
    Box within(const Box& other) const;
    /// The smallest box with whole-numbered edges that holds this one.
    Box snapped() const;
    /// The point at a share of the box, measured from its bottom-left corner.
    Point at(Point share) const { return {x + share.x * width, bottom() - share.y * height}; }
};

/// An affine map, in the order of SVG's `matrix(a b c d e f)`.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    /// Reads a `transform` attribute; throws on one that it cannot read.
    static Transform parse(const std::string& text);

    Transform operator*(const Transform& inner) const;
    Point apply(Point point) const;
    Box apply(const Box& box) const;
    /// How much longer it makes a line, on average.
    double magnification() const;
};

/// The numbers at the start of `text`, parted by spaces or commas.
std::vector<double> parseNumbers(const std::string& text);

}  // namespace assets
