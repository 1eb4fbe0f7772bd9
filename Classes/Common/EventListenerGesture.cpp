/*
 * Turns the raw callbacks of one touch into a tap, a long tap or a swipe. `init` points the
 * listener's callbacks at `begin`, `follow` and `end`, and `begin` starts a timer that watches for
 * a long tap. They share `gestureState`: whichever of `follow` and the timer first moves it from
 * UNDECIDED settles the gesture for the rest of that touch. A touch still undecided when lifted is
 * a tap. Lifting and cancelling both go through `reset`, without which no new touch would be
 * accepted.
 */
#include "Classes/Common/EventListenerGesture.h"

namespace {
constexpr float POLL_INTERVAL = 0.05f;
}

bool EventListenerGesture::init() {
    if (!TouchListener::init()) return false;
    onTouchBegan = [this](const Touch& touch) { return begin(touch); };
    onTouchMoved = [this](const Touch& touch) { follow(touch); };
    onTouchEnded = [this](const Touch& touch) { end(touch); };
    onTouchCancelled = [this](const Touch&) { reset(); };
    return true;
}

bool EventListenerGesture::checkAvailable() {
    if (onTouchBegan) return true;
    reportAssertion("Invalid EventListenerGesture!", {"Classes/Common/EventListenerGesture", __func__, __LINE__});
    return false;
}

// Takes over settings and callbacks but lets `create` bind the touch callbacks: those lambdas hold
// `this`, so copied ones would drive the source listener. A touch in progress is not carried over.
EventListenerGesture* EventListenerGesture::clone() const {
    auto* copy = create();
    copy->onTap = onTap;
    copy->onLongTapBegan = onLongTapBegan;
    copy->onLongTapEnded = onLongTapEnded;
    copy->onSwipe = onSwipe;
    copy->longTapThreshouldSeconds = longTapThreshouldSeconds;
    copy->swipeThreshouldDistance = swipeThreshouldDistance;
    return copy;
}

void EventListenerGesture::setLongTapThreshouldSeconds(float seconds) {
    if (seconds > 0) {
        longTapThreshouldSeconds = seconds;
    } else {
        logError("%s : %s", __func__, "EventListenerGesture::LongTapThreshouldTime can set over 0.0f!");
    }
}

void EventListenerGesture::setSwipeThreshouldDistance(float distance) {
    if (distance > 0) {
        swipeThreshouldDistance = distance;
    } else {
        logError("%s : %s", __func__, "EventListenerGesture::setSwipeThreshouldDistance can set over 0.0f!");
    }
}

bool EventListenerGesture::begin(const Touch& touch) {
    // A second finger is refused, and the first keeps its start time and place.
    if (std::exchange(touching, true)) return false;
    touchStartTime = director().platform().wallClock();
    touchStartLocation = touchCurrentLocation = touch.location;
    poll =
        director().scheduler().startTimer([this](float delta) { _updateInTouch(delta); }, {.interval = POLL_INTERVAL});
    return true;
}

void EventListenerGesture::_updateInTouch(float) {
    if (gestureState != Gesture::UNDECIDED) return poll.stop();
    if (director().platform().wallClock() - touchStartTime <= longTapThreshouldSeconds) return;
    gestureState = Gesture::LONG_TAP;
    // The callback may drop the last other reference to this listener, whose own member is the
    // function being run.
    const RefPtr<Ref> keepAlive = this;
    if (onLongTapBegan) onLongTapBegan(touchCurrentLocation);
}

void EventListenerGesture::follow(const Touch& touch) {
    if (gestureState != Gesture::UNDECIDED) return;
    touchCurrentLocation = touch.location;
    const Vec2 way = touchCurrentLocation - touchStartLocation;
    // Only whole units count: at a threshold of 10, a movement of 10.9 becomes 10 and is no swipe
    // yet, while 11 is one.
    const float across = std::trunc(std::abs(way.x));
    const float along = std::trunc(std::abs(way.y));
    if (std::max(across, along) <= swipeThreshouldDistance) return;

    gestureState = Gesture::SWIPE;
    const auto vertical = way.y < 0 ? SwipeDirection::DOWN : SwipeDirection::UP;
    const auto horizontal = way.x < 0 ? SwipeDirection::LEFT : SwipeDirection::RIGHT;
    // Equal distances count as horizontal.
    if (onSwipe) onSwipe(across < along ? vertical : horizontal);
}

void EventListenerGesture::end(const Touch& touch) {
    if (gestureState == Gesture::UNDECIDED && onTap) onTap(touch.getDelta());
    if (gestureState == Gesture::LONG_TAP && onLongTapEnded) onLongTapEnded(touch.getDelta());
    reset();
}

void EventListenerGesture::reset() {
    poll.stop();
    gestureState = Gesture::UNDECIDED;
    touching = false;
}
