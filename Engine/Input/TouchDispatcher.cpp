/*
 * Follows each finger from press to release or cancel, and reports it to the listeners that took
 * it at the press. A press gathers the running scene's listeners from front to back and offers
 * them the touch until a swallowing one takes it. Later events go to those takers only, wherever
 * the finger moves. Handlers may change listeners and fingers as they run, so entries are copied
 * or taken out of the map before delivery.
 */
#include "Engine/Input/TouchDispatcher.h"

#include <algorithm>

#include "Engine/Input/Keyboard.h"
#include "Engine/Scene/Stage.h"

namespace engine {
namespace {

using Candidate = TouchDispatcher::Candidate;

void collectBackToFront(Node& node, int globalZOrder, std::vector<Candidate>& candidates) {
    // A child never ranks below its ancestors: under a parent of order 5, a child of order 2
    // counts as 5.
    globalZOrder = std::max(globalZOrder, node.getGlobalZOrder());
    for (const auto& listener : node.getTouchListeners()) candidates.push_back({&node, listener, globalZOrder});
    for (const auto& child : node.getChildren()) collectBackToFront(*child, globalZOrder, candidates);
}

/// An earlier handler of the same event may have removed it.
bool isStillListening(const Candidate& candidate) {
    return std::ranges::count(candidate.node->getTouchListeners(), candidate.listener) > 0;
}

}  // namespace

std::vector<Candidate> TouchDispatcher::getCandidates() const {
    std::vector<Candidate> candidates;
    if (!enabled || stage.isChanging() || !stage.getRunningScene()) return candidates;
    collectBackToFront(*stage.getRunningScene(), 0, candidates);
    std::ranges::reverse(candidates);
    // After the reversal later siblings and children come first; the sort must be stable to keep
    // that among equal orders.
    std::ranges::stable_sort(candidates, std::greater{}, &Candidate::globalZOrder);
    return candidates;
}

Node* TouchDispatcher::findReceiver(const std::vector<Candidate>& candidates, Vec2 location) {
    for (const Candidate& candidate : candidates) {
        if (candidate.listener->swallowsTouches && candidate.node->hitTest(location)) return candidate.node;
    }
    return nullptr;
}

void TouchDispatcher::press(FingerId finger, Vec2 location) {
    // A finger pressed again without a release ends its old touch first.
    cancel(finger);
    Followed followed{.touch = {location, location, location}};
    for (const Candidate& candidate : getCandidates()) {
        if (!isStillListening(candidate) || !candidate.listener->onTouchBegan(followed.touch)) continue;
        // A listener that does not swallow takes the touch and still lets those behind it have it.
        followed.takers.push_back(candidate);
        if (candidate.listener->swallowsTouches) break;
    }
    fingers[finger] = std::move(followed);
}

void TouchDispatcher::move(FingerId finger, Vec2 location) {
    const auto found = fingers.find(finger);
    if (found == fingers.end()) return;
    Touch& touch = found->second.touch;
    touch.previousLocation = std::exchange(touch.location, location);
    // Delivers from a copy, since a handler may cancel the finger and so erase the entry.
    deliver(Followed(found->second), &TouchListener::onTouchMoved);
}

void TouchDispatcher::release(FingerId finger, Vec2 location) {
    // While the stage changes, a lifted finger counts as cancelled, so it triggers nothing in the
    // scene being left.
    if (stage.isChanging()) return cancel(finger);
    const auto entry = fingers.extract(finger);
    if (!entry) return;
    Touch& touch = entry.mapped().touch;
    touch.previousLocation = std::exchange(touch.location, location);
    // Judged by where the finger went down, so a drag out of a text field keeps its focus. It
    // comes before the handlers, so a focus they give is not taken away again.
    keyboard.noticeTap(touch.startLocation);
    deliver(entry.mapped(), &TouchListener::onTouchEnded);
}

void TouchDispatcher::cancel(FingerId finger) {
    // The entry is out of the map before the handlers run, so a cancel from within one finds
    // nothing to repeat.
    if (const auto entry = fingers.extract(finger)) deliver(entry.mapped(), &TouchListener::onTouchCancelled);
}

// Starts from the first finger each time, because handlers may change the map and spoil an
// iterator.
void TouchDispatcher::cancelAll() {
    while (!fingers.empty()) cancel(fingers.begin()->first);
}

void TouchDispatcher::setEnabled(bool on) {
    enabled = on;
    if (!on) cancelAll();
}

void TouchDispatcher::deliver(const Followed& followed, Handler handler) {
    for (const Candidate& taker : followed.takers) {
        // A copy, since a handler may replace itself.
        const auto callback = taker.listener.get()->*handler;
        // Checked for each taker in turn, as the callback before it may have removed this
        // listener.
        if (callback && isStillListening(taker)) callback(followed.touch);
    }
}

}  // namespace engine
