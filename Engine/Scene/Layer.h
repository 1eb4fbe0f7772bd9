#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

/// A screen-sized container, positioned by its bottom-left corner, that can listen to touches.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    bool init() override;

    /// Returns whether the layer takes the touch; only then does the rest of it follow.
    virtual bool onTouchBegan(const Touch& touch) { return hitTest(touch.location); }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

protected:
    /// Adds a listener that calls the four handlers above, also while the layer is hidden.
    TouchListener* listenToTouches();
};

/// A layer filled with one colour. Its colour and opacity are its own: a transparent one still shows its children.
class LayerColor : public Layer {
public:
    static LayerColor* create(Color color) { return make<LayerColor>(color); }
    using Layer::init;
    bool init(Color color);

    bool cascadesColor() const override { return false; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
