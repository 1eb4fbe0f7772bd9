/*
 * Lets the needle burst the balloons in the second round; in the first, using it does nothing and
 * spends nothing.
 */
#include "Classes/ObjectLayers/FrontWall/BalloonAirplane.h"

bool BalloonAirplane::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    balloons = front()->get(ObjectName::OBJ);
    setItemUse(balloons, ItemType::NEEDLE_2, [this] {
        if (isSecondRound()) burst();
    });
    return finishInit();
}

void BalloonAirplane::loadLayer() {
    front()->get(ObjectName::STAR)->setVisible(!isSecondRound());
    balloons->setOpacity(opaqueIf(!isUsed(ItemType::NEEDLE_2)));
}

void BalloonAirplane::burst() {
    spend(ItemType::NEEDLE_2);
    playEffect(fileName::CRACKER, {.delay = 1.5f});
    holdPlayer(3);
    // They vanish at 1.5 along with the bang, while the view is black from 1 to 2.
    balloons->runAfter(1.5, fadeOut(0));
    front()->run(sequence(tintTo(1, Color::BLACK), delay(1), tintTo(1, Color::WHITE)));
}
