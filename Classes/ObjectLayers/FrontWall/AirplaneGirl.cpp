/*
 * Trades the toy hammer for Wren's own when it is used on the view. The picture of her with the
 * toy fades in to mark the swap.
 */
#include "Classes/ObjectLayers/FrontWall/AirplaneGirl.h"

#include "Classes/ObjectLayers/FrontWall/FrontWallState.h"

bool AirplaneGirl::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    wrenWithToy = front()->get(ObjectName::OBJ);
    setItemUse(front(), ItemType::TOY_HAMMER, [this] { swapHammers(); });
    return finishInit();
}

void AirplaneGirl::loadLayer() {
    wrenWithToy->setOpacity(opaqueIf(hasWrenToyHammer()));
}

void AirplaneGirl::swapHammers() {
    // Fade 1 and pause 0.5: the hammers change hands as the hold ends.
    holdPlayer(1.5f);
    playEffect(fileName::GREATE);
    wrenWithToy->run(sequence(fadeIn(1), delay(0.5), [] {
        promise(ItemType::HAMMER);
        spend(ItemType::TOY_HAMMER);
        give(ItemType::HAMMER);
    }));
}
