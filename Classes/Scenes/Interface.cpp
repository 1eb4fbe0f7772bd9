/*
 * Passes each touch's location on to the scene it was given; with no scene set, `onTouchBegan`
 * returns false.
 */
#include "Classes/Scenes/Interface.h"

bool Interface::init() {
    listenToTouches();
    return Layer::init();
}

bool Interface::onTouchBegan(const Touch& touch) {
    if (scene) scene->touch(touch.location);
    return scene != nullptr;
}

void Interface::onTouchMoved(const Touch& touch) {
    if (scene) scene->touchMoved(touch.location);
}

void Interface::onTouchEnded(const Touch& touch) {
    if (scene) scene->touchEnded(touch.location);
}
