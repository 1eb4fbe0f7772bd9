/*
 * Lets a tap flip the lid, which hides or bares the can.
 */
#include "Classes/ObjectLayers/RightWall/KingHead.h"

bool KingHead::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    openLid = front()->get(ObjectName::OPEN);
    wateringCan = front()->get(ObjectName::ITEM);
    setItemEvent(ItemType::WATERING_CAN, wateringCan);
    wateringCan->setVisible(false);
    setWidgetEvent(openLid, [this] { flipLid(); });
    return finishInit();
}

// The lid's opacity is the state: transparent means shut, so the tap opens it and shows the can
// unless that is already taken.
void KingHead::flipLid() {
    const bool opens = openLid->getOpacity() == TRANSPARENT;
    openLid->setOpacity(opaqueIf(opens));
    wateringCan->setVisible(opens && !isGot(ItemType::WATERING_CAN));
    playEffect(fileName::BTN_CUTE, {.volume = 0.2f});
}
