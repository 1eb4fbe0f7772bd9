/*
 * Shows the angry face, doubles the view's scale and closes the layer, with the chosen blocker
 * held for `closeDelay`.
 */
#include "Classes/ObjectLayers/BackWall/TouchyToy.h"

void TouchyToy::scareOff(Blocker blocker) {
    front()->get(ObjectName::ANGRY)->setVisible(true);
    front()->run(scaleTo(0.2f, 2));
    close();
    if (blocker == Blocker::OWN) {
        touchBlock(closeDelay);
        GameManager::getInstance()->hiddenButtons(closeDelay);
    } else {
        holdPlayer(closeDelay);
    }
}
