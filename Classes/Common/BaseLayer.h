#pragma once

#include "Classes/Common/Prelude.h"

/// The base of every panel, object layer and overlay: a colour layer that keeps the touches which begin inside it
/// from everything below.
class BaseLayer : public LayerColor {
public:
    static BaseLayer* create(Color color = Color::CLEAR) { return make<BaseLayer>(color); }
    bool init() override { return init(Color::CLEAR); }
    bool init(Color color);

    /// Compares the screen point with the layer's box in its parent's coordinates, shown or not.
    bool hitTest(Vec2 screenPoint) const override { return getBoundingBox().contains(screenPoint); }
    void setSwallowTouches(bool swallow) { touchListener->swallowsTouches = swallow; }

    /// Makes `callback` what a tap on the widget does, except while the notes pad slides in.
    static void setWidgetEvent(Widget* widget, Callback callback);

    // Touches as the game screen passes them to its top layer, in screen points.
    virtual void touch(Vec2 /*location*/) {}
    virtual void touchMoved(Vec2 /*location*/) {}
    virtual void touchEnded(Vec2 /*location*/) {}
    virtual void touchCanceled(Vec2 /*location*/) {}

private:
    RefPtr<TouchListener> touchListener;
};

/// Switches a widget's touch handling off for a time.
void ignoreTapsFor(Widget* widget, float seconds);

/// Loads a scene file and adds its root to a node.
SceneFile* addSceneFile(Node& parent, const std::string& fileName);
