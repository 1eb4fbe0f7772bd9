/*
 * Sizes a layer to the window and passes a listener's four callbacks on to the layer's virtual
 * handlers, so a subclass changes its touch behaviour by overriding those.
 */
#include "Engine/Scene/Layer.h"

#include "Engine/Core/Director.h"
#include "Engine/Graphics/Renderer.h"

namespace engine {

bool Layer::init() {
    setContentSize(director().getWinSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    return true;
}

TouchListener* Layer::listenToTouches() {
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
    addTouchListener(listener);
    return listener;
}

bool LayerColor::init(Color color) {
    // The tint setter ignores alpha, so the colour's own alpha has to be passed on separately.
    setColor(color);
    setOpacity(color.a);
    return Layer::init();
}

void LayerColor::draw(Renderer& renderer, const DrawState& state) {
    renderer.fill(getLocalBox(), state);
}

}  // namespace engine
