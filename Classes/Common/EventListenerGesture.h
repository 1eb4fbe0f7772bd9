#pragma once

#include "Classes/Common/Prelude.h"

/// A touch listener that tells one finger's tap, long tap and swipe apart.
class EventListenerGesture : public TouchListener {
public:
    enum class SwipeDirection { UP = 1, DOWN, LEFT, RIGHT };

    static EventListenerGesture* create() { return make<EventListenerGesture>(); }
    bool init() override;
    bool checkAvailable() override;
    EventListenerGesture* clone() const override;

    void setLongTapThreshouldSeconds(float seconds);
    void setSwipeThreshouldDistance(float distance);

    /// These two are given the touch's last movement, not its place.
    std::function<void(Vec2)> onTap;
    std::function<void(Vec2)> onLongTapEnded;
    std::function<void(Vec2)> onLongTapBegan;
    std::function<void(SwipeDirection)> onSwipe;

private:
    enum class Gesture { UNDECIDED = 0, LONG_TAP = 2, SWIPE = 3 };

    bool begin(const Touch& touch);
    void follow(const Touch& touch);
    void end(const Touch& touch);
    void reset();
    void _updateInTouch(float delta);

    float longTapThreshouldSeconds = 0.1f;
    float swipeThreshouldDistance = 10;
    double touchStartTime = 0;
    Vec2 touchStartLocation;
    Vec2 touchCurrentLocation;
    Gesture gestureState = Gesture::UNDECIDED;
    bool touching = false;
    TaskHandle poll;
};
