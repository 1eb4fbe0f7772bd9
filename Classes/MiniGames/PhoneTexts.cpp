/*
 * Shows passing messages on a label by queuing timed actions on it, so both functions return
 * before anything has blinked.
 */
#include "Classes/MiniGames/PhoneTexts.h"

#include "Classes/Manager/GameManager.h"

namespace {

constexpr float BLINK_TIME = 0.1f;
constexpr unsigned BLINKS = 3;

}  // namespace

void blinkMessage(Text* label, const std::string& message) {
    label->setString(message);
    label->run(repeat(sequence(fadeOut(BLINK_TIME), fadeIn(BLINK_TIME)), BLINKS));
}

// Blinking starts at 0.2 s and lasts 3 × 0.2 s, so it is over by 0.8 s, well before the usual text
// returns at 1.5 s. The strings are copied into the callbacks, which outlive the arguments.
void warnOnLabel(Text* label, const std::string& warning, const std::string& usual) {
    constexpr float BLOCK_TIME = 1.5f;
    constexpr float WARNING_DELAY = 0.2f;
    GameManager::getInstance()->beginIgnoringInteractionEvents(BLOCK_TIME);
    label->runAfter(WARNING_DELAY, [label, warning] {
        label->setTextColor(Color::RED);
        blinkMessage(label, warning);
    });
    label->runAfter(BLOCK_TIME, [label, usual] {
        label->setTextColor(Color::BLACK);
        label->setString(usual);
    });
}
