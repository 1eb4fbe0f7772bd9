#include "Classes/ObjectLayers/BackWall/TouchyToy.h"

void TouchyToy::scareOff() {
    front()->get(ObjectName::ANGRY)->setVisible(true);
    front()->run(scaleTo(0.2f, 2));
    closeDelay = 1.2f;
    close();
    holdPlayer(closeDelay);
}
