#pragma once

#include <array>
#include <string>

#include "Svg.h"

namespace assets {

/// A `<text>` that the game sets in type itself. Lengths are the page's.
struct LiveText {
    std::string string;
    double size = 0;
    std::array<int, 3> color{};
    /// 0, 0.5 or 1: the share of its width that lies left of `origin`.
    double alignment = 0;
    /// Halfway down its lines.
    Point origin;

    static LiveText read(svg::Element text);
};

}  // namespace assets
