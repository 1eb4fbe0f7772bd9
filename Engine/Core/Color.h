#pragma once

#include <cstdint>

namespace engine {

using Opacity = std::uint8_t;
inline constexpr Opacity TRANSPARENT = 0;
inline constexpr Opacity OPAQUE = 255;

constexpr Opacity opaqueIf(bool shown) {
    return shown ? OPAQUE : TRANSPARENT;
}

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    Opacity a = OPAQUE;

    constexpr Color withOpacity(Opacity opacity) const { return {r, g, b, opacity}; }
    /// One colour seen through another.
    constexpr Color operator*(Color tint) const {
        constexpr auto product = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
        return {product(r, tint.r), product(g, tint.g), product(b, tint.b), product(a, tint.a)};
    }
    constexpr bool operator==(const Color&) const = default;

    static const Color WHITE, BLACK, RED, CLEAR;
};

inline constexpr Color Color::WHITE{255, 255, 255};
inline constexpr Color Color::BLACK{0, 0, 0};
inline constexpr Color Color::RED{255, 0, 0};
inline constexpr Color Color::CLEAR{0, 0, 0, TRANSPARENT};

/// The colour `share` (0 to 1) of the way from one to the other.
constexpr Color blend(Color from, Color to, float share) {
    // Channels are never negative, so adding a half rounds; std::lround would not be constexpr.
    const auto channel = [share](float x, float y) {
        return static_cast<std::uint8_t>(x + (y - x) * share + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace engine
