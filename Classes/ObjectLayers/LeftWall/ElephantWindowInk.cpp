#include "Classes/ObjectLayers/LeftWall/ElephantWindowInk.h"

bool ElephantWindowInk::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    // The planet rises when the flower has been watered.
    front()->get("planet")->setVisible(isUsed(ItemType::WATERING_CAN));
    setItemEvent(ItemType::INK, front()->get(ObjectName::OBJ));
    return finishInit();
}
