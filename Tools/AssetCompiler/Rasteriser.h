#pragma once

#include <optional>

#include "Bitmap.h"
#include "Drawing.h"

namespace assets {

/// Rendered artwork and its place on the page.
struct Picture {
    Bitmap bitmap;
    /// Where the whole bitmap goes.
    Box place;
    /// The same without the bitmap's clear margin.
    Box covered;
};

/// The box round the artwork's shapes, leaving aside what filters add to them.
Box measure(const Drawing& drawing, const Artwork& artwork);

/// Renders exactly `view`, at `zoom` pixels a point.
Bitmap render(const Drawing& drawing, const Artwork& artwork, const Box& view, double zoom);

/// Renders as much of `limit` as the artwork covers; nothing if it leaves no mark there.
std::optional<Picture> renderCropped(const Drawing& drawing, const Artwork& artwork, const Box& limit, double zoom);

}  // namespace assets
