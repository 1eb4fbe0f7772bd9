#pragma once

#include <functional>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ref.h"

namespace engine {

/// One finger, or the mouse, in screen points.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 getDelta() const { return location - previousLocation; }
};

/// Follows touches, one by one, on behalf of the node it is added to.
class TouchListener : public Ref {
public:
    static TouchListener* create() { return make<TouchListener>(); }
    virtual bool init() { return true; }

    /// Asked when the listener is added to a node; one that is not available is refused.
    virtual bool checkAvailable() { return onTouchBegan != nullptr; }
    virtual TouchListener* clone() const;

    /// Returns whether the listener takes the touch, which it then keeps to its end.
    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;
    /// Whether a touch that it takes is kept from the listeners below.
    bool swallowsTouches = false;
};

}  // namespace engine
