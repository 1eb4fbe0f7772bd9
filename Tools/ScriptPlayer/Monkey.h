#pragma once

#include <array>
#include <string>

class Player;

/// How often the monkey did each kind of thing, so that a test can see that it tries them all.
struct MonkeyReport {
    enum Move {
        /// At the middle of a widget that a touch there reaches.
        AIMED_TAP,
        /// Anywhere on the screen.
        STRAY_TAP,
        DRAG,
        /// Leftwards from the right edge, which opens the notes pad.
        EDGE_SWIPE,
        TWO_FINGERS,
        TYPING,
        BACKGROUND_VISIT,
        JAVA_CODE,
        MOVE_COUNT
    };
    std::array<int, MOVE_COUNT> moves{};

    /// As "144 aimed taps, 22 stray taps, ...".
    std::string describe() const;
};

/// Plays at random, from the engine's seed: taps, drags, two fingers at once, trips to the background and codes from
/// the Java side. Throws `Unexpected` if input stays blocked for 30 s.
MonkeyReport playLikeAMonkey(Player& player, double seconds);
