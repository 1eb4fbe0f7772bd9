/*
 * Builds layers that catch touches, and wires widget taps so that GameManager::isTouch is read at
 * the moment of each tap.
 */
#include "Classes/Common/BaseLayer.h"

#include "Classes/Manager/GameManager.h"

bool BaseLayer::init(Color color) {
    if (!LayerColor::init(color)) return false;
    // Must come before setSwallowTouches, which writes to the listener.
    touchListener = listenToTouches();
    setSwallowTouches(true);
    return true;
}

void BaseLayer::setWidgetEvent(Widget* widget, Callback callback) {
    widget->onTap([callback = std::move(callback)] {
        if (!GameManager::isTouch) callback();
    });
}

void ignoreTapsFor(Widget* widget, float seconds) {
    widget->setTouchEnabled(false);
    widget->runAfter(seconds, [widget] { widget->setTouchEnabled(true); });
}

SceneFile* addSceneFile(Node& parent, const std::string& fileName) {
    SceneFile* root = SceneFile::load(fileName);
    parent.addChild(root);
    return root;
}
