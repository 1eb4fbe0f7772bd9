/*
 * Handles the exit door, where one tap handler chooses between leaving, swinging the door open and
 * showing the lock. The choice rests on the opacity of the doorway, the round and whether the lock
 * is solved. A newly solved lock makes loadLayer open the door by itself, once.
 */
#include "Classes/ObjectLayers/LeftWall/Door.h"

#include "Classes/Manager/SceneManager.h"
#include "Classes/ObjectLayers/Locks/DoorInput.h"

namespace {

constexpr float EXIT_TIME = 5;
constexpr float EXIT_ZOOM = 2;
constexpr float WHITE_OUT_DELAY = 1;
constexpr float CLEAR_SCREEN_FADE_TIME = 2;

}  // namespace

bool Door::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    doorway = front()->get(ObjectName::OPEN);
    setWidgetEvent(doorway, [this] { onTap(); });
    return finishInit();
}

void Door::loadLayer() {
    const bool opening = openIfSolved(ConditionType::EXIT_DOOR_SOLVED, ConditionType::EXIT_DOOR_OPENED, 1.0f,
                                      [] { playEffect(fileName::DOOR_OPEN_OLD); });
    if (!opening) return;
    // Covers the whole opening: a 1 s delay and a 2 s fade.
    touchBlock(3.0f);
    doorway->runAfter(1.0f, fadeIn(2.0f));
}

void Door::onTap() {
    // Tested first, since a solved door that already stands open must lead out instead of swinging
    // open again.
    if (doorway->getOpacity() == OPAQUE && !isSecondRound()) {
        leaveRoom();
    } else if (isDone(ConditionType::EXIT_DOOR_SOLVED) || isSecondRound()) {
        swingOpen();
    } else {
        showNextLayer(DoorInput::create());
    }
}

// Opens without the lock. loadLayer does not restore the open look, so a solved door found shut is
// opened here by a tap.
void Door::swingOpen() {
    playEffect(fileName::DOOR_OPEN);
    GameManager::getInstance()->beginIgnoringInteractionEvents(0.2f);
    doorway->setOpacity(OPAQUE);
    // The second round ends with its last book, not at the door.
    doorway->setTouchEnabled(!isSecondRound());
}

void Door::leaveRoom() {
    // No time limit is given, so the callback below has to end it.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    front()->run(scaleTo(EXIT_TIME, EXIT_ZOOM));
    SoundManager::getInstance()->stopMusic(EXIT_TIME);
    GameManager::getInstance()->hiddenButtons();

    auto* daylight = BaseLayer::create(Color::WHITE);
    daylight->setOpacity(TRANSPARENT);
    daylight->run(sequence(delay(WHITE_OUT_DELAY), fadeIn(EXIT_TIME - WHITE_OUT_DELAY), [] {
        SceneManager::getInstance()->sceneWithFade(SceneManager::SceneType::CLEAR, CLEAR_SCREEN_FADE_TIME);
        GameManager::getInstance()->endIgnoringInteractionEvents();
    }));
    currentLayer()->addChild(daylight);
}
