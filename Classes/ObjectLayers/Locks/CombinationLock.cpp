#include "Classes/ObjectLayers/Locks/CombinationLock.h"

namespace {

/// A player who only passes through the answer on the way to another input has not solved the lock.
constexpr float SETTLE_TIME = 0.3f;
constexpr float SHARED_BLOCK_TIME = 1;

}  // namespace

bool CombinationLock::initLock(const Frame& lockFrame, std::size_t buttonCount) {
    frame = lockFrame;
    if (!initFromScene(frame.scene, frame.floats)) return false;
    for (int index = 0; index < static_cast<int>(buttonCount); ++index) {
        buttons.push_back(front()->getNumbered<Button>(index + 1));
        // The tag names the button; bars and wheels put their state there instead.
        buttons.back()->setTag(index + 1);
        setupButton(buttons.back(), index);
    }
    scheduleUpdate();
    return finishInit();
}

void CombinationLock::setupButton(Button* button, int index) {
    showInput(button, index);
    setWidgetEvent(button, [this, button, index] {
        if (isDone(frame.solves)) return;
        inputTimer = 0;
        changeInput(button, index);
        showInput(button, index);
        playEffect(fileName::VANITY_BTN);
    });
}

void CombinationLock::update(float delta) {
    inputTimer += delta;
    const bool solved = matchesAnswer() && !isDone(frame.solves) && frame.ready();
    keepPlayerHere(solved);
    if (!solved || inputTimer <= SETTLE_TIME) return;

    GameManager::getInstance()->beginIgnoringInteractionEvents(SHARED_BLOCK_TIME);
    unscheduleUpdate();
    keepPlayerHere(false);
    close();
}

void CombinationLock::keepPlayerHere(bool keep) {
    GameManager::getInstance()->setGameSceneTouchEnabled(!keep);
    // The screen's blocker covers the lock too, yet a further tap must still count.
    for (Button* button : buttons) button->setGlobalZOrder(keep ? 1 : 0);
}

void CombinationLock::onSolved() {
    const ItemType spent = frame.spendsAfterPop;
    if (spent != ItemType::NONE) promiseToSpend(spent);
    complete(frame.solves);
    touchBlock(frame.holdTime);
    GameManager::getInstance()->hiddenButtons(frame.holdTime);
    playEffect(fileName::CORRECT);
    closeThen([spent] {
        if (spent != ItemType::NONE) spend(spent);
    });
}
