/*
 * Shows the well in one of two states, by whether the lever has been used. Before that the
 * windlass leads to `WellLever`; afterwards it gives way to the bucket, which leads to
 * `WellBucket`.
 */
#include "Classes/ObjectLayers/RightWall/Well.h"

#include "Classes/ObjectLayers/RightWall/WellBucket.h"
#include "Classes/ObjectLayers/RightWall/WellLever.h"

bool Well::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    bucket = front()->get(ObjectName::CUP);
    frog = front()->get(ObjectName::ANIMAL);
    lever = front()->get(ObjectName::LEVER);
    windlass = front()->get(ObjectName::OBJ);
    setHotSpot<WellLever>(windlass);
    setHotSpot<WellBucket>(bucket);
    return finishInit();
}

void Well::loadLayer() {
    const bool isWoundUp = isUsed(ItemType::LEVER);
    bucket->setVisible(isWoundUp);
    lever->setVisible(isWoundUp);
    windlass->setVisible(!isWoundUp);
    frog->setVisible(!isSecondRound());
}
