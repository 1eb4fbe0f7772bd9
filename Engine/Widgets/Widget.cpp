/*
 * Turns touches into press, move and tap events for a widget. The listener asks `begin` first, and
 * once that accepts, `follow` and `finish` handle the rest of the same touch, sharing `pressed`
 * and `scrolling`. A drag past a threshold inside a scroll view moves the view instead, and from
 * then on the touch can only end as cancelled.
 */
#include "Engine/Widgets/Widget.h"

#include <algorithm>

#include "Engine/Widgets/ScrollView.h"

namespace engine {
namespace {
constexpr float DRAG_THAT_SCROLLS = 10;
}

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled = enabled;
    // Switching off leaves the listener registered, since `hitTest` then refuses; switching on
    // again adds one only if the node no longer holds it.
    if (!enabled || std::ranges::count(getTouchListeners(), listener) > 0) return;
    listener = TouchListener::create();
    listener->swallowsTouches = true;
    listener->onTouchBegan = [this](const Touch& touch) { return begin(touch); };
    listener->onTouchMoved = [this](const Touch& touch) { follow(touch); };
    listener->onTouchEnded = [this](const Touch& touch) { finish(touch, true); };
    listener->onTouchCancelled = [this](const Touch& touch) { finish(touch, false); };
    addTouchListener(listener);
}

void Widget::onTap(Callback callback) {
    setTouchHandler([callback = std::move(callback)](TouchEvent event) {
        if (event == TouchEvent::ENDED) callback();
    });
}

bool Widget::hitTest(Vec2 screenPoint) const {
    const auto holdsPoint = [screenPoint](const Node& node) {
        return node.getLocalBox().contains(node.convertToNodeSpace(screenPoint));
    };
    if (!touchEnabled || !isShown() || !holdsPoint(*this)) return false;
    // A point in this box may lie outside a clipping ancestor, as with a row scrolled out of its
    // list, and must then miss.
    for (const Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(ancestor);
        if (widget && widget->clipsChildren() && !holdsPoint(*widget)) return false;
    }
    return true;
}

void Widget::notify(TouchEvent event) {
    // A copy, since a handler may replace itself.
    if (const TouchHandler handler = touchHandler) handler(event);
}

ScrollView* Widget::findScroller() {
    auto* container = dynamic_cast<Widget*>(getParent());
    return container ? container->findScroller() : nullptr;
}

bool Widget::begin(const Touch& touch) {
    if (!hitTest(touch.location)) return false;
    pressed = true;
    scrolling = false;
    notify(TouchEvent::BEGAN);
    return true;
}

void Widget::follow(const Touch& touch) {
    ScrollView* scroller = findScroller();
    if (scroller && (scrolling || std::abs(touch.location.y - touch.startLocation.y) > DRAG_THAT_SCROLLS)) {
        // The first drag starts from where the touch began, so a move of 12 that passes the
        // threshold of 10 is handed on as all 12.
        scroller->drag(scrolling ? touch.previousLocation : touch.startLocation, touch.location);
        scrolling = true;
    }
    pressed = !scrolling && hitTest(touch.location);
    notify(TouchEvent::MOVED);
}

void Widget::finish(const Touch& touch, bool released) {
    pressed = false;
    notify(released && !scrolling && hitTest(touch.location) ? TouchEvent::ENDED : TouchEvent::CANCELED);
}

}  // namespace engine
