#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Scheduler.h"

namespace engine {

class Node;

/// A description of something that happens to a node over time. It is a plain value: `Node::run` plays a copy, so one
/// action can be run any number of times, on any nodes. A function without arguments converts to an action that calls
/// it, so callbacks go straight into a `sequence`.
struct Action {
    struct Playback {
        Node& target;
        /// Set once the action has been stopped, as by one of its own callbacks; nothing more of it happens then.
        const bool& stopped;
    };
    /// Brings a started action to a moment, in seconds from its start. The last call is with its duration.
    using Step = std::function<void(double elapsed)>;

    Action(double duration, std::function<Step(Playback)> start) : duration(duration), start(std::move(start)) {}
    template <std::invocable Function>
    Action(Function function)
        : Action(0, [function](Playback) { return [function](double) mutable { function(); }; }) {}

    double duration = 0;
    std::function<Step(Playback)> start;
};

Action delay(double seconds);
Action removeSelf();

/// Fades start from the node's opacity at that moment, and likewise for the other actions.
Action fadeTo(float seconds, Opacity opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);

/// Moves that overlap on one node add up.
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
struct Bezier {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};
/// Along a curve whose points are relative to where the node starts.
Action bezierBy(float seconds, Bezier curve);
/// Along a curve whose points are in the parent's coordinates.
Action bezierTo(float seconds, Bezier curve);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// Does not wrap: from 0 to 720 is two turns.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);

Action easeIn(Action action, float rate);
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate = 2);

/// One after the other. Time left over from a step goes to the next, so long timelines do not drift.
Action sequence(std::vector<Action> steps);
template <class... Rest>
Action sequence(Action first, Action second, Rest... rest) {
    return sequence({std::move(first), std::move(second), Action(std::move(rest))...});
}

/// Side by side, for as long as the longest.
Action together(std::vector<Action> parts);
template <class... Rest>
Action together(Action first, Action second, Rest... rest) {
    return together({std::move(first), std::move(second), Action(std::move(rest))...});
}

Action repeat(const Action& action, unsigned times);
Action repeatForever(const Action& action);

}  // namespace engine
