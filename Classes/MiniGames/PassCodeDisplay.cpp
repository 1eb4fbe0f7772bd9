/*
 * Runs a lock of nine buttons that each cycle through three states. A tap changes the button's
 * entry in the static `currentScale` and restarts `inputTimer`; `update` compares the whole
 * pattern each frame and calls `unlock` once it has matched undisturbed for long enough. Because
 * the pattern is static, a new instance shows the states the last one left. Once the condition is
 * recorded, taps and matching both stop.
 */
#include "Classes/MiniGames/PassCodeDisplay.h"

#include <cmath>

#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/Progress.h"
#include "Classes/Manager/SoundManager.h"
#include "Classes/MiniGames/PhoneTexts.h"

namespace {

using fileName = SoundManager::fileName;

constexpr Vec2 CENTRE{320, 368};
/// Long enough for one to pass through the pattern on the way to another.
constexpr float SETTLE_TIME = 0.3f;
constexpr float UNLOCK_DELAY = 1;
constexpr float ERROR_BLOCK_TIME = 1.6f;
constexpr float ERROR_SHOW_TIME = 1;
constexpr float FADE_TIME = 0.5f;
constexpr float REACH = 70;
constexpr float LINE_START_SCALE = 0.01f;
constexpr Color ERROR_RED{255, 0, 0};
constexpr Color RING_BLUE{0, 161, 255};
// State 0 shows no mark; states 1 and 2 show the child of that number.
constexpr int STATES = 3;

Condition* unlockedRecord() {
    return ProgressManager::getInstance()->getCondition(ConditionType::PHONE_UNLOCKED);
}

}  // namespace

bool PassCodeDisplay::init() {
    if (!BaseLayer::init(Color::CLEAR)) return false;
    root = addSceneFile(*this, LAYER_NAME);
    // Anchored at its middle, so that the growth in `unlock` spreads evenly around the centre.
    root->setAnchorPoint({0.5f, 0.5f});
    root->setPosition(CENTRE);
    messageLabel = root->get<Text>(ObjectName::LABEL);
    messageLabel->setString(inDeviceLanguage(DEFAULT_MESSAGE_JP, DEFAULT_MESSAGE_EN));
    for (std::size_t i = 0; i < CORRECT_SCALE.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        Widget* button = root->getNumbered(number);
        button->setTag(number);
        setupButton(button);
        buttons.push_back(button);
    }
    scheduleUpdate();
    return true;
}

void PassCodeDisplay::setupButton(Widget* button) {
    // The button's name must be its number, since `stoi` throws on a name that does not start with
    // one. Button "3" uses entry 2.
    const int index = std::stoi(button->getName()) - 1;
    showState(button, index);
    setWidgetEvent(button, [this, button, index, unlocked = unlockedRecord()] {
        if (unlocked->isComplate()) return;
        inputTimer = 0;
        playEffect(fileName::VANITY_BTN);
        float& state = currentScale[index];
        // The cycle is 1, 2, 0 and back to 1. From the default of 1, button 3 needs one tap to
        // reach its 2, button 1 needs two to reach its 0, and button 4 is right already.
        state = state == 2 ? 0 : state + 1;
        showState(button, index);
    });
}

void PassCodeDisplay::showState(Widget* button, int index) {
    // The states are small whole numbers, which a float holds exactly, so comparing with == is
    // reliable here and in `update`.
    for (int mark = 1; mark < STATES; ++mark) {
        button->getNumbered(mark)->setVisible(currentScale[index] == static_cast<float>(mark));
    }
}

void PassCodeDisplay::update(float delta) {
    inputTimer += delta;
    // `unlock` records the condition at once, so this test keeps it from running again on the
    // following frames.
    if (isDone(ConditionType::PHONE_UNLOCKED)) return;
    // Keys left right on an earlier visit open the phone too, as the other locks do.
    if (currentScale == CORRECT_SCALE && inputTimer > SETTLE_TIME) unlock();
}

// Input is ignored for the 1 s before the fade begins. The fade takes another 0.5 s, so the screen
// is removed about 1.5 s after the match.
void PassCodeDisplay::unlock() {
    complete(ConditionType::PHONE_UNLOCKED);
    GameManager::getInstance()->beginIgnoringInteractionEvents(UNLOCK_DELAY);
    playEffect(fileName::CORRECT);
    touchPoint = {};
    runAfter(UNLOCK_DELAY, [this] {
        // Taken away once it has faded, so that the fade is seen.
        root->run(sequence(together(scaleTo(FADE_TIME, 1.2f), fadeOut(FADE_TIME)), [this] { removeFromParent(); }));
    });
}

// Input stays blocked for 1.6 s, just past the 1 s of warning and 0.5 s of fading, so no tap meets
// a half-reset button. The bars shrink back only after the fade, where the jump is not seen.
void PassCodeDisplay::showErrorMessage() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(ERROR_BLOCK_TIME);
    traceOrder = {};
    touchPoint = {};
    if (lineNode) lineNode->get(ObjectName::BAR)->setScaleX(LINE_START_SCALE);
    for (Widget* button : buttons) {
        button->setTouchEnabled(true);
        Widget* bar = button->get(ObjectName::BAR);
        Widget* ring = button->get(ObjectName::RING);
        bar->runAfter(ERROR_SHOW_TIME, fadeOut(FADE_TIME));
        // The ring is drawn only while it warns.
        ring->setColor(ERROR_RED);
        ring->setOpacity(OPAQUE);
        ring->runAfter(ERROR_SHOW_TIME, sequence(fadeOut(FADE_TIME), [ring, bar] {
                           ring->setColor(RING_BLUE);
                           bar->setRotation(0);
                           bar->setScaleX(LINE_START_SCALE);
                           bar->setOpacity(OPAQUE);
                       }));
    }
    blinkMessage(messageLabel, inDeviceLanguage(ERROR_MESSAGE_JP, ERROR_MESSAGE_EN));
    messageLabel->runAfter(
        ERROR_SHOW_TIME, [this] { messageLabel->setString(inDeviceLanguage(DEFAULT_MESSAGE_JP, DEFAULT_MESSAGE_EN)); });
}

void PassCodeDisplay::close() {
    root->run(fadeOut(0.2f));
}

// With `a` straight above `b`, `atan2` gives 90, the formula gives -270, and adding 360 makes it
// 90.
float PassCodeDisplay::getAngle(Vec2 a, Vec2 b) {
    const Vec2 difference = a - b;
    const float degrees = -std::atan2(difference.y, difference.x) / RADIANS_PER_DEGREE - 180;
    return degrees < 0 ? degrees + 360 : degrees;
}

// The touch flag doubles as the traced mark: a disabled button is skipped here and counted by
// `getPatternCount`. The first in button order wins, not the nearest, and a distance of exactly 70
// is out of reach.
Widget* PassCodeDisplay::getNextButton() const {
    for (Widget* button : buttons) {
        if (button->isTouchEnabled() && (button->getPosition() - touchPoint).length() < REACH) return button;
    }
    return nullptr;
}

int PassCodeDisplay::getPatternCount() const {
    return static_cast<int>(
        std::ranges::count_if(buttons, [](const Widget* button) { return !button->isTouchEnabled(); }));
}
