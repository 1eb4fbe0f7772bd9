/*
 * Tells the shared door which scene, progress and item are its own, and supplies the lock shown
 * while it is unsolved.
 */
#include "Classes/ObjectLayers/BackWall/ClockBottom.h"

#include "Classes/ObjectLayers/Locks/ClockInputBottom.h"

bool ClockBottom::init() {
    return initDoor({.scene = LAYER_NAME,
                     .solved = ConditionType::CLOCK_BOTTOM_SOLVED,
                     .opened = ConditionType::CLOCK_BOTTOM_OPENED,
                     .item = ItemType::CARROT,
                     .itemPicture = ObjectName::CARROT});
}

ObjectLayer* ClockBottom::createLock() const {
    return ClockInputBottom::create();
}
