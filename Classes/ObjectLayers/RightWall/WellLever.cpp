/*
 * Fits the lever to the windlass, winds it and closes the layer. The three steps are chained by
 * timers: `addLever` starts `fishingAction` after 2 seconds, and that calls `rotateLever` at a
 * steady pace.
 */
#include "Classes/ObjectLayers/RightWall/WellLever.h"

namespace {

/// The lever's pictures, tagged from 1, are a quarter of a turn apart.
constexpr int FRAME_COUNT = 4;
constexpr int WINDING_STEPS = 9;
constexpr float STEP_TIME = 0.2f;

}  // namespace

bool WellLever::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    setItemUse(front(), ItemType::LEVER, [this] { addLever(); });
    return finishInit();
}

void WellLever::addLever() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(3.0f);
    GameManager::getInstance()->hiddenButtons(6.0f);
    Widget* lever = front()->getTagged(1);
    lever->setOpacity(TRANSPARENT);
    lever->setVisible(true);
    lever->run(fadeIn(1.0f));
    playEffect(fileName::GREATE, {.delay = 1.0f});
    spend(ItemType::LEVER);
    runAfter(2.0f, [this] { fishingAction(); });
}

// Nine steps 0.2 seconds apart start at 0, 0.2 and so on up to 1.6. `close` is called at 1.5,
// after the eighth.
void WellLever::fishingAction() {
    touchBlock(3.0f);
    run(repeat(sequence([this] { rotateLever(); }, delay(STEP_TIME)), WINDING_STEPS));
    runAfter(1.5f, [this] {
        close();
        playEffect(fileName::FISHING_FINISH, {.delay = 1.0f});
    });
}

// Shows one picture and clears the other three. Nine calls show tags 1, 2, 3, 4, 1, 2, 3, 4, 1:
// two full turns, ending on the picture that `addLever` faded in.
void WellLever::rotateLever() {
    playEffect(fileName::DIAL, {.volume = 0.4f});
    for (int frame = 0; frame < FRAME_COUNT; ++frame) {
        front()->getTagged(frame + 1)->setOpacity(opaqueIf(frame == nextFrame));
    }
    nextFrame = (nextFrame + 1) % FRAME_COUNT;
}
