/*
 * Gives a new listener the same four callbacks and swallowing flag, so that both react to touches
 * alike.
 */
#include "Engine/Input/TouchListener.h"

namespace engine {

TouchListener* TouchListener::clone() const {
    auto* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->swallowsTouches = swallowsTouches;
    return copy;
}

}  // namespace engine
