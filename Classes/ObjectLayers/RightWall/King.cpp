/*
 * Answers two spanners: the small one slips and is kept, while the big one is spent and leads
 * through a blackout to the layer's closing.
 */
#include "Classes/ObjectLayers/RightWall/King.h"

namespace {

constexpr Vec2 ON_THE_BOLT{385, 476};
constexpr Vec2 OFF_THE_BOLT{410, 460};

}  // namespace

bool King::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    bigSpanner = front()->get("big");
    smallSpanner = front()->get("small");
    blackout = front()->get(ObjectName::BLACK);
    setWidgetEvent(front(), [this] {
        if (selectedItem() == ItemType::SMALL_SPANNER) rattle();
        if (selectedItem() == ItemType::BIG_SPANNER) unbolt();
    });
    return finishInit();
}

void King::rattle() {
    const Action slip = sequence(moveTo(0.1f, ON_THE_BOLT), moveTo(0.1f, OFF_THE_BOLT));
    // Takes 0.2 + 0.5 + 2 x 0.2 + 0.5 + 0.2 = 1.8 seconds, which is how long the player is held
    // below. Change both together.
    smallSpanner->run(sequence(fadeIn(0.2f), delay(0.5f), repeat(slip, 2), delay(0.5f), fadeOut(0.2f)));
    holdPlayer(1.8f);
}

void King::unbolt() {
    spend(ItemType::BIG_SPANNER);
    playEffect(fileName::WATER_CLOSE, {.delay = 2.5f});
    playEffect(fileName::WATER_CLOSE, {.delay = 3.0f});
    holdPlayer(3.5f);
    bigSpanner->run(fadeIn(1.0f));
    // The dark is full at 2.5 seconds, as the first sound plays, and only then does the layer
    // start to close. The hold of 3.5 seconds outlasts that by one.
    blackout->run(sequence(delay(1.5f), fadeIn(1.0f), [this] { closeThen([] { playEffect(fileName::GREATE); }); }));
}
