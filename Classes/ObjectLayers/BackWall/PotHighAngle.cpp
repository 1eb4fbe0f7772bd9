/*
 * Puts the book up for collecting as a bonus item.
 */
#include "Classes/ObjectLayers/BackWall/PotHighAngle.h"

bool PotHighAngle::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    setBonusGameItem(ItemType::BOOK_IN_POT, front()->get(ObjectName::BOOK));
    return finishInit();
}
