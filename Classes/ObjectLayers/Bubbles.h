#pragma once

#include "Classes/Common/Prelude.h"

/// How the bubbles rise from the moon's crater in one view of it.
struct BubbleStream {
    Vec2 crater;
    Bezier path;
    float flightTime = 0;
    float finalScale = 1;
};

/// The way they take in both close-ups of the moon.
inline constexpr Bezier CLOSE_BUBBLE_PATH{.control2 = {100, -100}, .end = {250, 550}};

/// Sends the four lettered bubbles up, one after the other, as children of `parent`. Calls `again` when the next four
/// are due.
void blowBubbles(Node& parent, const BubbleStream& stream, Callback again);
