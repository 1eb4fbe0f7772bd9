/*
 * Builds actions as values: a duration and a `start` function that, given a playback, returns a
 * step to be called with the time elapsed. The node is read at the start, not when the action is
 * made, so one action can run on several nodes or be repeated with fresh state. `tween` turns time
 * into a share of a change, `eased` bends the time given to another action, and `chain` plays
 * actions in turn for sequences and repeats.
 */
#include "Engine/Actions/Action.h"

#include <algorithm>
#include <limits>

#include "Engine/Scene/Node.h"

namespace engine {
namespace {

using Playback = Action::Playback;
using Step = Action::Step;
constexpr double FOREVER = std::numeric_limits<double>::infinity();

// A zero duration counts as finished at once, which also keeps it out of the division.
float shareOf(double elapsed, double duration) {
    return elapsed >= duration ? 1.0f : static_cast<float>(std::max(elapsed, 0.0) / duration);
}

/// `begin` looks at the node and returns the function that sets it to a share, 0 to 1, of the change.
template <class Begin>
Action tween(double seconds, Begin begin) {
    seconds = std::max(seconds, 0.0);
    return {seconds, [=](Playback playback) -> Step {
                return [seconds, apply = begin(playback.target)](double elapsed) mutable {
                    apply(shareOf(elapsed, seconds));
                };
            }};
}

// The curve starts at (0, 0), so the start point's term drops out and the result is an offset; at
// t = 0.5 the weights are 0.375, 0.375 and 0.125.
Vec2 pointOn(const Bezier& curve, float t) {
    const float u = 1 - t;
    return curve.control1 * (3 * u * u * t) + curve.control2 * (3 * u * t * t) + curve.end * (t * t * t);
}

/// Moves a node by `offsetAt(share)`, on top of whatever else moves it meanwhile.
template <class OffsetAt>
auto following(Node& node, OffsetAt offsetAt) {
    return [&node, offsetAt, origin = node.getPosition(), last = node.getPosition()](float share) mutable {
        // Whatever moved the node since the last call is added to `origin`. From 100, a move by 10
        // sets 105 at half way; if something else pushes the node to 108, `origin` becomes 103 and
        // the move ends at 113.
        origin += node.getPosition() - last;
        last = origin + offsetAt(share);
        node.setPosition(last);
    };
}

auto followingLine(Node& node, Vec2 offset) {
    return following(node, [offset](float share) { return offset * share; });
}

auto followingCurve(Node& node, const Bezier& curve) {
    return following(node, [curve](float share) { return pointOn(curve, share); });
}

// Sets the rotation outright, unlike `following`, so of two turns running together the one called
// last wins.
auto turning(Node& node, float to) {
    return [&node, from = node.getRotation(), to](float share) { node.setRotation(std::lerp(from, to, share)); };
}

template <class Curve>
Action eased(Action action, Curve curve) {
    const double duration = action.duration;
    return {duration, [duration, curve, start = std::move(action.start)](Playback playback) -> Step {
                return [duration, curve, step = start(playback)](double elapsed) {
                    // The inner step is given bent time: with `easeIn` at rate 3, a 6-second
                    // action after 3 seconds is told 6 * 0.125 = 0.75.
                    step(duration * curve(shareOf(elapsed, duration)));
                };
            }};
}

/// Plays `count` steps in turn, going round the list as often as that takes.
Action chain(std::vector<Action> steps, double count, double duration) {
    auto shared = std::make_shared<const std::vector<Action>>(std::move(steps));
    return {duration, [shared, count](Playback playback) -> Step {
                return [=, index = std::size_t{0}, stepStart = 0.0, running = Step()](double elapsed) mutable {
                    // Time left over goes to the next step: with steps of 1 and 2 seconds, a tick
                    // at 1.25 ends the first with exactly 1 and starts the second at 0.25.
                    // `stopped` is checked before each step, so one that stops the playback keeps
                    // the rest from starting. With `count` 0 the loop is not entered, which also
                    // keeps an empty list from the modulo.
                    while (static_cast<double>(index) < count && !playback.stopped) {
                        const Action& step = (*shared)[index % shared->size()];
                        if (!running) running = step.start(playback);
                        if (elapsed - stepStart < step.duration - TIME_TOLERANCE) return running(elapsed - stepStart);
                        std::exchange(running, nullptr)(step.duration);
                        stepStart += step.duration;
                        ++index;
                    }
                };
            }};
}

}  // namespace

Action delay(double seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action removeSelf() {
    return tween(0, [](Node& node) { return [&node](float) { node.removeFromParent(); }; });
}

Action fadeTo(float seconds, Opacity opacity) {
    return tween(seconds, [opacity](Node& node) {
        return [&node, from = node.getOpacity(), opacity](float share) {
            node.setOpacity(static_cast<Opacity>(std::lround(std::lerp(from, opacity, share))));
        };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, OPAQUE);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, TRANSPARENT);
}

Action tintTo(float seconds, Color color) {
    return tween(seconds, [color](Node& node) {
        return [&node, from = node.getColor(), color](float share) { node.setColor(blend(from, color, share)); };
    });
}

Action moveTo(float seconds, Vec2 position) {
    // The offset is fixed at the start, so if something else moves the node meanwhile, it ends
    // that much away from `position`.
    return tween(seconds, [position](Node& node) { return followingLine(node, position - node.getPosition()); });
}

Action moveBy(float seconds, Vec2 offset) {
    return tween(seconds, [offset](Node& node) { return followingLine(node, offset); });
}

Action bezierBy(float seconds, Bezier curve) {
    return tween(seconds, [curve](Node& node) { return followingCurve(node, curve); });
}

Action bezierTo(float seconds, Bezier curve) {
    return tween(seconds, [curve](Node& node) {
        const Vec2 from = node.getPosition();
        // Points given as positions become offsets from the start: from x = 100, an end at 300
        // becomes 200.
        return followingCurve(node, {curve.control1 - from, curve.control2 - from, curve.end - from});
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [to = Vec2{scaleX, scaleY}](Node& node) {
        return [&node, from = Vec2{node.getScaleX(), node.getScaleY()}, to](float share) {
            node.setScaleX(std::lerp(from.x, to.x, share));
            node.setScaleY(std::lerp(from.y, to.y, share));
        };
    });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) { return turning(node, degrees); });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) { return turning(node, node.getRotation() + degrees); });
}

Action easeIn(Action action, float rate) {
    return eased(std::move(action), [rate](float t) { return std::pow(t, rate); });
}

Action easeOut(Action action, float rate) {
    return eased(std::move(action), [rate](float t) { return 1 - std::pow(1 - t, rate); });
}

Action easeInOut(Action action, float rate) {
    return eased(std::move(action), [rate](float t) {
        // Two mirrored halves that meet at 0.5; at rate 2, a quarter of the time gives 0.125 and
        // three quarters give 0.875.
        return t < 0.5f ? 0.5f * std::pow(2 * t, rate) : 1 - 0.5f * std::pow(2 - 2 * t, rate);
    });
}

Action sequence(std::vector<Action> steps) {
    double duration = 0;
    // An endless step makes the whole endless, and nothing after it is reached.
    for (const Action& step : steps) duration += step.duration;
    const auto count = static_cast<double>(steps.size());
    return chain(std::move(steps), count, duration);
}

Action together(std::vector<Action> parts) {
    double duration = 0;
    for (const Action& part : parts) duration = std::max(duration, part.duration);
    return {duration, [parts = std::move(parts)](Playback playback) -> Step {
                // A chain of one stops its step exactly once, at its own end.
                std::vector<Step> running;
                running.reserve(parts.size());
                // All parts are called until the longest ends. Without the chain, a part of no
                // length, such as a callback, would act again on each tick.
                for (const Action& part : parts) running.push_back(repeat(part, 1).start(playback));
                return [running = std::move(running)](double elapsed) {
                    for (const Step& step : running) step(elapsed);
                };
            }};
}

Action repeat(const Action& action, unsigned times) {
    return chain({action}, times, times == 0 ? 0 : action.duration * times);
}

Action repeatForever(const Action& action) {
    if (action.duration > 0) return chain({action}, FOREVER, FOREVER);
    // Rounds of no length would never let the tick end; they get one tick each.
    return {FOREVER, [action](Playback playback) -> Step { return [=](double) { action.start(playback)(0); }; }};
}

}  // namespace engine
