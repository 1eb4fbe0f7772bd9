/*
 * Lets the player take the energy drink, and fill the watering can once.
 */
#include "Classes/ObjectLayers/RightWall/WellBucket.h"

bool WellBucket::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    drink = front()->get(ObjectName::ITEM);
    water = front()->get(ObjectName::WATER);
    setItemEvent(ItemType::ENERGY_DRINK, drink);
    setItemUse(water, ItemType::WATERING_CAN, [this] {
        // The water takes taps until its fade ends, so its opacity tells the first use from a
        // later one.
        if (water->getOpacity() == OPAQUE) fillCan();
    });
    return finishInit();
}

void WellBucket::loadLayer() {
    const bool isFull = !isDone(ConditionType::WATERING_CAN_FILLED);
    water->setOpacity(opaqueIf(isFull));
    water->setTouchEnabled(isFull);
    drink->setVisible(!isGot(ItemType::ENERGY_DRINK));
}

// The condition is recorded before the fade, not at its end. The hold of 1.2 seconds outlasts the
// one-second fade, after which the can is shown.
void WellBucket::fillCan() {
    complete(ConditionType::WATERING_CAN_FILLED);
    holdPlayer(1.2f);
    water->run(sequence(fadeOut(1.0f), [this] {
        ItemManager::getInstance()->showItemViewLayer(ItemType::WATERING_CAN);
        playEffect(fileName::ITEM_GET);
        water->setTouchEnabled(false);
    }));
}
