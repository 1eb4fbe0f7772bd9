/*
 * Offers KEY_2 for picking up where it lies.
 */
#include "Classes/ObjectLayers/FrontWall/WolfKey.h"

bool WolfKey::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    setItemEvent(ItemType::KEY_2, front()->get(ObjectName::OBJ));
    return finishInit();
}
