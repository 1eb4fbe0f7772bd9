/*
 * Starts the current game screen's action, unless there is no screen or it has already started,
 * and then sets up four keys.
 */
#include "Classes/ObjectLayers/Locks/DoorInput.h"

#include "Classes/Scenes/GameScene.h"

bool DoorInput::init() {
    if (auto* screen = GameScene::current(); screen && !screen->isActionStarted()) screen->action();
    return initKeys({.scene = LAYER_NAME, .solves = ConditionType::EXIT_DOOR_SOLVED, .holdTime = 3},
                    {.count = 4, .answer = CORRECT_ARRAY});
}
