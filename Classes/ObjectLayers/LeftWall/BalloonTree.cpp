/*
 * Trades the needle for the key in one timed sequence.
 */
#include "Classes/ObjectLayers/LeftWall/BalloonTree.h"

namespace {

constexpr float BANG_DELAY = 1.5f;

}  // namespace

bool BalloonTree::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    balloon = front()->get(ObjectName::OBJ);
    setItemUse(balloon, ItemType::NEEDLE, [this] { burst(); });
    return finishInit();
}

void BalloonTree::burst() {
    playEffect(fileName::CRACKER, {.delay = BANG_DELAY});
    holdPlayer(3.0f);
    balloon->runAfter(BANG_DELAY, fadeOut(0));
    // Black from 1 s to 2 s, so the balloon vanishes in the dark at 1.5 s. The trade comes at 3 s,
    // as the hold ends.
    front()->run(sequence(tintTo(1.0f, Color::BLACK), delay(1.0f), tintTo(1.0f, Color::WHITE), [] {
        promise(ItemType::KEY);
        spend(ItemType::NEEDLE);
        give(ItemType::KEY);
    }));
}
