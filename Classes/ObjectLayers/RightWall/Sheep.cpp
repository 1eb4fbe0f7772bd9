/*
 * Offers the lever from the painting of the sign until it is taken.
 */
#include "Classes/ObjectLayers/RightWall/Sheep.h"

bool Sheep::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    lever = front()->get(ObjectName::LEVER);
    setItemEvent(ItemType::LEVER, lever);
    return finishInit();
}

void Sheep::loadLayer() {
    lever->setVisible(hasLever());
}

// Static, so that `SheepView` shows its fallen lever by the same rule.
bool Sheep::hasLever() {
    return isDone(ConditionType::SIGN_PAINTED) && !isGot(ItemType::LEVER);
}
