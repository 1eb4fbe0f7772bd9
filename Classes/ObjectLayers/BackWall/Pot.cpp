/*
 * Raises the snake into view, then lets a tap play a recorder to it, look into the pot or get the
 * player chased away. `tapPot` reads the snake's opacity, which `loadLayer` restores and
 * `lullSnake` fades.
 */
#include "Classes/ObjectLayers/BackWall/Pot.h"

#include "Classes/ObjectLayers/BackWall/BackWallState.h"
#include "Classes/ObjectLayers/BackWall/PotHighAngle.h"

namespace {

constexpr Vec2 SNAKE_RISEN{300, 200};

}  // namespace

bool Pot::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    snake = front()->get(ObjectName::OBJ);
    recorder = front()->get(ObjectName::ACTION_);
    notes = front()->get<ParticleSystem>(ObjectName::PARTICLE);
    // Particle systems emit from the start, so the notes are held back until `startTune` restarts
    // them.
    notes->stopSystem();
    snake->run(sequence(delay(0.2), easeInOut(moveTo(1, SNAKE_RISEN), 3), [this] { snake->setTouchEnabled(true); }));
    setWidgetEvent(snake, [this] { tapPot(); });
    return finishInit();
}

void Pot::loadLayer() {
    loadNeighbours(*front());
    snake->setOpacity(opaqueIf(isSnakeAwake()));
    // A snake that is awake takes taps only once it has risen.
    snake->setTouchEnabled(!isSnakeAwake());
}

// With no recorder selected, a sleeping snake in the first round and an awake one in the second
// ignore the tap.
void Pot::tapPot() {
    const ItemType item = selectedItem();
    if (item == ItemType::RECORDER || item == ItemType::RECORDER_2) {
        playRecorder(item);
    } else if (snake->getOpacity() == TRANSPARENT && isSecondRound()) {
        showNextLayer(PotHighAngle::create());
    } else if (snake->getOpacity() == OPAQUE && !isSecondRound()) {
        scareOff(Blocker::OWN);
    }
}

void Pot::playRecorder(ItemType item) {
    // Fade-in 1, tune 3.5, then in `lullSnake` a wait of 1 and a fade of 1: the snake is gone at
    // 6.5, as the hold ends.
    holdPlayer(6.5f);
    const auto startTune = [this, item] {
        spend(item);
        playEffect(fileName::RECORDER);
        playEffect(fileName::RECORDER, {.delay = 1.5f});
        notes->resetSystem();
    };
    recorder->run(sequence(
        fadeIn(1), startTune, delay(3.5), [this] { lullSnake(); }, fadeOut(1)));
}

void Pot::lullSnake() {
    notes->stopSystem();
    snake->runAfter(1, fadeOut(1));
    playEffect(fileName::POWER_DOWN, {.volume = 0.5f, .delay = 1});
}
