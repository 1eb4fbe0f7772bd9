/*
 * Loads the scene onto the item and sets the water's visibility once, from the progress at that
 * moment.
 */
#include "Classes/Panels/Jolo.h"

#include "Classes/Manager/Progress.h"

bool Jolo::initWithItemType(ItemType type) {
    if (!initAs(type)) return false;
    Widget* water = addSceneFile(*this, LAYER_NAME)->get(ObjectConstants::ObjectName::WATER);
    water->setVisible(isDone(ConditionType::WATERING_CAN_FILLED));
    return true;
}
