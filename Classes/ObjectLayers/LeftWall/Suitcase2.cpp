/*
 * Shows the suitcase's lid, with the book until it is taken.
 */
#include "Classes/ObjectLayers/LeftWall/Suitcase2.h"

bool Suitcase2::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    front()->get(ObjectName::BOOK)->setVisible(!isGot(ItemType::BOOK_IN_SUITCASE));
    return finishInit();
}
