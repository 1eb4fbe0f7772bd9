/*
 * Plays the game at random for a given time, to see whether it survives and keeps accepting input.
 * play alternates a random move from act with a pause of a few frames, counting the moves by kind.
 * The pauses step the game and watch how long input stays blocked; too long a block throws
 * Unexpected, which ends the run without a report. All choices come from one generator seeded by
 * the director.
 */
#include "Tools/ScriptPlayer/Monkey.h"

#include "Classes/App/Vekmanager.h"
#include "Classes/Common/Common.h"
#include "Tools/ScriptPlayer/Player.h"
#include "Tools/ScriptPlayer/Screen.h"

namespace {

class Monkey {
public:
    explicit Monkey(Player& player) : player(player), dice(director().random()) {}

    MonkeyReport play(double seconds) {
        const double end = director().getTime() + seconds;
        // The clock starts afresh, so a block from before the run isn't held against it.
        lastFree = director().getTime();
        while (director().getTime() < end && director().isAnimating()) {
            ++report.moves[act()];
            // One pause in four may last up to 60 frames, the rest up to 8, so moves land both
            // during animations and after them.
            pause(upTo(4) == 0 ? upTo(60) : upTo(8));
        }
        return report;
    }

private:
    // From 0 to limit - 1; the limit must be above 0.
    int upTo(int limit) { return static_cast<int>(dice() % limit); }

    MonkeyReport::Move act() {
        using Move = MonkeyReport::Move;
        // The thresholds are cumulative out of 200: 140 for aimed taps is 70%, the next 20 for
        // stray taps 10%, and so on to 1% for the last. Each comma expression makes the move, then
        // returns its kind to be counted.
        const int roll = upTo(200);
        if (roll < 140) return player.tap(aimedPoint()), Move::AIMED_TAP;
        if (roll < 160) return player.tap(anyPoint()), Move::STRAY_TAP;
        if (roll < 172) return drag(anyPoint()), Move::DRAG;
        // Starts 5 units inside the right edge, at any height.
        if (roll < 175) return drag({director().getWinSize().width - 5, anyPoint().y}), Move::EDGE_SWIPE;
        if (roll < 192) return useTwoFingers(), Move::TWO_FINGERS;
        // A plain letter, a multi-byte character, a byte that is never valid in UTF-8, and a
        // space.
        if (roll < 196) return director().keyboard().type("aあ\xff "), Move::TYPING;
        if (roll < 198) return visitBackground(), Move::BACKGROUND_VISIT;
        constexpr std::array CODES{1, 2, 6, 51, 97, 98, 99, 100, -7};
        VekCallC(CODES[upTo(CODES.size())]);
        return Move::JAVA_CODE;
    }

    void pause(int frames) {
        // Runs one frame more than asked, so even pause(0) moves the game on.
        for (int frame = 0; frame <= frames; ++frame) {
            if (Player::isInputFree()) lastFree = director().getTime();
            player.step();
        }
        // Measured from the last frame with free input, which may lie in an earlier pause, so
        // short pauses still add up to a long block.
        if (director().getTime() - lastFree <= Player::LONGEST_BLOCK) return;
        throw Unexpected("free input",
                         "it blocked for 30 s on " + screenName() + " (top layer: " + topLayerName() + ")");
    }

    Vec2 anyPoint() {
        const Size screen = director().getWinSize();
        return {static_cast<float>(upTo(static_cast<int>(screen.width))),
                static_cast<float>(upTo(static_cast<int>(screen.height)))};
    }

    /// The middle of some widget that can be reached, so that play gets somewhere.
    Vec2 aimedPoint() {
        const auto candidates = director().touches().getCandidates();
        std::vector<Vec2> targets;
        for (const auto& candidate : candidates) {
            const Vec2 centre = candidate.node->getScreenBox().centre();
            if (!dynamic_cast<Widget*>(candidate.node.get()) || !candidate.node->hitTest(centre)) continue;
            // A widget covered by something else that would take the touch is no target.
            if (TouchDispatcher::findReceiver(candidates, centre) == candidate.node) targets.push_back(centre);
        }
        // With nothing to aim at, such as during a transition, any point will do.
        return targets.empty() ? anyPoint() : targets[upTo(static_cast<int>(targets.size()))];
    }

    void drag(Vec2 from) {
        const Vec2 way = anyPoint() - from;
        const int steps = 2 + upTo(10);
        player.press(from);
        // Counting from 1 avoids repeating the press and ends exactly on the target: four steps
        // over 100 units stop at 25, 50, 75 and 100.
        for (int i = 1; i <= steps; ++i) player.move(from + way * (static_cast<float>(i) / static_cast<float>(steps)));
        player.release();
    }

    void useTwoFingers() {
        player.press(aimedPoint(), 0);
        player.press(aimedPoint(), 1);
        // Either finger may lift first, and the other stays down through the pause, for one frame
        // or for up to 150.
        const int first = upTo(2);
        player.release(first);
        pause(upTo(2) == 0 ? 0 : upTo(150));
        player.release(1 - first);
    }

    void visitBackground() {
        // Half the time a finger is still down when the game leaves, and it lifts only after the
        // return.
        if (upTo(2) == 0) player.press(aimedPoint());
        director().application()->applicationDidEnterBackground();
        player.wait(0.1);
        director().application()->applicationWillEnterForeground();
        player.release();
    }

    Player& player;
    std::mt19937 dice;
    double lastFree = 0;
    MonkeyReport report;
};

}  // namespace

std::string MonkeyReport::describe() const {
    // Indexed by the value of Move, so the names must keep the order of that enumeration.
    static constexpr std::array<const char*, MOVE_COUNT> NAMES{"aimed taps",
                                                               "stray taps",
                                                               "drags",
                                                               "swipes from the edge",
                                                               "two-finger touches",
                                                               "typings",
                                                               "trips to the background",
                                                               "Java codes"};
    std::vector<std::string> parts;
    parts.reserve(MOVE_COUNT);
    for (int move = 0; move < MOVE_COUNT; ++move) parts.push_back(std::to_string(moves[move]) + ' ' + NAMES[move]);
    return Tarn::Common::joinStrings(parts, ", ");
}

MonkeyReport playLikeAMonkey(Player& player, double seconds) {
    return Monkey(player).play(seconds);
}
