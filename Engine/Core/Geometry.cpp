/*
 * Builds, combines and inverts the affine transforms that take points and boxes from one
 * coordinate system to another, with y pointing up.
 */
#include "Engine/Core/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Affine Affine::rotation(float clockwiseDegrees) {
    if (clockwiseDegrees == 0) return {};
    const Vec2 turn = Vec2::fromAngle(clockwiseDegrees * RADIANS_PER_DEGREE);
    // The sine's sign is swapped against the usual counter-clockwise matrix: at 90 degrees, (1, 0)
    // goes to (0, -1).
    return {.a = turn.x, .b = -turn.y, .c = turn.y, .d = turn.x};
}

Rect Affine::apply(const Rect& rect) const {
    // A turned box can have any corner at its extremes, so all four are mapped.
    const Vec2 p = apply(rect.origin);
    const Vec2 q = apply(Vec2{rect.right(), rect.bottom()});
    const Vec2 r = apply(Vec2{rect.right(), rect.top()});
    const Vec2 s = apply(Vec2{rect.left(), rect.top()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Affine Affine::operator*(const Affine& inner) const {
    // The inner offset passes through this transform too: scaling by 2 after moving by 3 moves by
    // 6.
    const Vec2 offset = apply(Vec2{inner.tx, inner.ty});
    return {.a = a * inner.a + c * inner.b,
            .b = b * inner.a + d * inner.b,
            .c = a * inner.c + c * inner.d,
            .d = b * inner.c + d * inner.d,
            .tx = offset.x,
            .ty = offset.y};
}

Affine Affine::inverse() const {
    const float determinant = a * d - b * c;
    // NaN in tx is enough, as it makes every x NaN and each comparison in Rect::contains false.
    if (determinant == 0) return {.tx = std::numeric_limits<float>::quiet_NaN()};
    return {.a = d / determinant,
            .b = -b / determinant,
            .c = -c / determinant,
            .d = a / determinant,
            .tx = (c * ty - d * tx) / determinant,
            .ty = (b * tx - a * ty) / determinant};
}

}  // namespace engine
