#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Geometry.h"

namespace assets {

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels as cairo keeps them: 0xAARRGGBB, premultiplied, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    /// A clear bitmap; throws when it would be absurdly large.
    Bitmap(double columns, double rows);
    bool operator==(const Bitmap&) const = default;

    uint32_t at(int x, int y) const { return pixels[y * width + x]; }
    bool isOpaque() const;
    /// The box round the pixels that are not clear.
    Box inked() const;
    /// A part of it; what lies beyond its edges is clear.
    Bitmap cut(const Box& part) const;

    /// For drawing into it.
    Canvas canvas();
    /// Draws it stretched over `place`.
    void paint(cairo_t* canvas, const Box& place, double opacity = 1) const;
};

}  // namespace assets
