/*
 * Paints the stripe when the red roller is used on the board, and records it as a condition that
 * other views read.
 */
#include "Classes/ObjectLayers/RightWall/Sign.h"

namespace {

constexpr Vec2 STRIPE_FOOT{213, 439};
constexpr Vec2 STRIPE_HEAD{375, 632};

Action rollTo(Vec2 place) {
    return easeInOut(moveTo(1.0f, place), 3);
}

}  // namespace

bool Sign::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    mark = front()->get(ObjectName::MARK);
    roller = front()->get(ObjectName::ACTION_);
    setItemUse(mark, ItemType::RED_ROLLER, [this] {
        // The board still takes taps after it has faded, so this check keeps the stripe from being
        // painted twice.
        if (!isDone(ConditionType::SIGN_PAINTED)) paintStripe();
    });
    return finishInit();
}

void Sign::loadLayer() {
    loadMark(mark);
}

void Sign::loadMark(Widget* unpaintedBoard) {
    unpaintedBoard->setOpacity(opaqueIf(!isDone(ConditionType::SIGN_PAINTED)));
}

// The roller's sequence takes 1 + 0.5 + 1 + 1 + 0.5 + 1 = 5 seconds, as long as the player is
// held. It reaches the stripe's head at 3.5, just as the board, fading from 3.0, is gone and the
// sound plays. Change these times together.
void Sign::paintStripe() {
    promise(ConditionType::SIGN_PAINTED);
    // The roller has two jobs, and lasts until the second.
    if (isDone(ConditionType::PLANET_PAINTED)) spend(ItemType::RED_ROLLER);
    roller->run(
        sequence(fadeIn(1.0f), delay(0.5f), rollTo(STRIPE_FOOT), rollTo(STRIPE_HEAD), delay(0.5f), fadeOut(1.0f)));
    holdPlayer(5.0f);
    playEffect(fileName::GREATE, {.delay = 3.5f});
    complete(ConditionType::SIGN_PAINTED);
    mark->runAfter(3.0f, fadeOut(0.5f));
}
