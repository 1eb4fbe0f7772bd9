#pragma once

#include "Classes/Common/Prelude.h"

namespace Tarn {

/// The base of every screen's root layer. A screen that wants to see all touches adds an `Interface` and overrides
/// these, which are given screen points.
class Scene : public Layer {
public:
    virtual void touch(Vec2 /*location*/) {}
    virtual void touchMoved(Vec2 /*location*/) {}
    virtual void touchEnded(Vec2 /*location*/) {}
    virtual void touchCancelled(Vec2 /*location*/) {}
    virtual void touch(Vec2 /*location*/, int /*finger*/) {}
    virtual void touchMoved(Vec2 /*location*/, int /*finger*/) {}
    virtual void touchEnded(Vec2 /*location*/, int /*finger*/) {}
    virtual void touchCancelled(Vec2 /*location*/, int /*finger*/) {}

protected:
    /// Makes `callback` what a tap on the widget does. The notes pad has no say in it.
    static void setWidgetEvent(Widget* widget, Callback callback) { widget->onTap(std::move(callback)); }
};

}  // namespace Tarn
