/*
 * Cuts the ax down when the scissors are used on the layer, spends them and closes.
 */
#include "Classes/ObjectLayers/RightWall/Ax.h"

bool Ax::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    // Matches the scissors' three steps of a second each, and the splash is delayed by as much.
    closeDelay = 3.0f;
    scissors = front()->get(ObjectName::ACTION_);
    setItemUse(front(), ItemType::SCISSORS, [this] { cutRope(); });
    return finishInit();
}

void Ax::cutRope() {
    spend(ItemType::SCISSORS);
    playEffect(fileName::SCISSORS, {.delay = 1.5f});
    playEffect(fileName::DIVING_WATER, {.volume = 0.6f, .delay = 3.0f});
    holdPlayer(closeDelay);
    scissors->run(sequence(fadeIn(1.0f), delay(1.0f), fadeOut(1.0f)));
    close();
}
