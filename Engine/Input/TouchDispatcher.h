#pragma once

#include <cstdint>
#include <map>

#include "Engine/Scene/Node.h"

namespace engine {

class Keyboard;
class Stage;

/// Offers each new touch to the listeners of the running scene, by global z order and then topmost first, until one
/// swallows it; those that took it get the rest of it.
class TouchDispatcher {
public:
    using FingerId = std::int64_t;

    struct Candidate {
        RefPtr<Node> node;
        RefPtr<TouchListener> listener;
        int globalZOrder = 0;
    };

    TouchDispatcher(const Stage& stage, Keyboard& keyboard) : stage(stage), keyboard(keyboard) {}

    void press(FingerId finger, Vec2 location);
    void move(FingerId finger, Vec2 location);
    void release(FingerId finger, Vec2 location);
    void cancel(FingerId finger);
    void cancelAll();
    void setEnabled(bool on);

    /// The listeners in the order they would be asked; none while no touch is delivered.
    std::vector<Candidate> getCandidates() const;
    /// The node among them that would swallow a touch at a point, if any.
    static Node* findReceiver(const std::vector<Candidate>& candidates, Vec2 location);

private:
    struct Followed {
        Touch touch;
        std::vector<Candidate> takers;
    };
    using Handler = std::function<void(const Touch&)> TouchListener::*;

    static void deliver(const Followed& followed, Handler handler);

    const Stage& stage;
    Keyboard& keyboard;
    std::map<FingerId, Followed> fingers;
    bool enabled = true;
};

}  // namespace engine
