#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

class ScrollView;

/// A node that can be tapped. With its touch handling on, it takes and swallows the touches that begin inside its box
/// while it is shown, whatever its opacity. It starts anchored at its centre, with its touch handling off.
class Widget : public Node {
public:
    /// A release outside the widget, or after it was hidden or switched off, is `CANCELED`.
    enum class TouchEvent { BEGAN, MOVED, ENDED, CANCELED };
    using TouchHandler = std::function<void(TouchEvent)>;

    static Widget* create() { return make<Widget>(); }
    Widget() { setAnchorPoint({0.5f, 0.5f}); }

    bool isTouchEnabled() const { return touchEnabled; }
    void setTouchEnabled(bool enabled);
    /// A widget has one handler; either of these replaces it.
    void setTouchHandler(TouchHandler handler) { touchHandler = std::move(handler); }
    /// Handles `ENDED` alone.
    void onTap(Callback callback);

    bool hitTest(Vec2 screenPoint) const override;

protected:
    bool isPressed() const { return pressed; }
    virtual void notify(TouchEvent event);
    /// The scroll view that dragging this widget scrolls, if any.
    virtual ScrollView* findScroller();

private:
    bool begin(const Touch& touch);
    void follow(const Touch& touch);
    void finish(const Touch& touch, bool released);
    virtual bool clipsChildren() const { return false; }

    TouchHandler touchHandler;
    RefPtr<TouchListener> listener;
    bool touchEnabled = false;
    bool pressed = false;
    /// The touch has become a drag of the scroll view, and is no tap any more.
    bool scrolling = false;
};

}  // namespace engine
