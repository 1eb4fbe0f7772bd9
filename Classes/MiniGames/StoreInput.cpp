/*
 * Sets up the letter dials with the store's pattern and answer, and tells the player through one
 * label how the password stands. A solved password is recorded first; then, after a pause for the
 * message, close() has the game screen reload its layers and removes the card.
 */
#include "Classes/MiniGames/StoreInput.h"

#include "Classes/MiniGames/PhoneTexts.h"
#include "Classes/Scenes/GameScene.h"

namespace {

constexpr float INSTALL_BLOCK_TIME = 9.5f;
constexpr float INSTALL_MESSAGE_TIME = 2.5f;

}  // namespace

bool StoreInput::init() {
    if (!initWheels(
            {.scene = LAYER_NAME, .solves = ConditionType::STORE_PASSWORD_SOLVED},
            {.count = PATTERN.size(), .pattern = PATTERN, .current = currentPassword, .answer = CORRECT_PASSWORDS})) {
        return false;
    }
    // An accepted password freezes the dials on the answer, as currentPassword is back at its
    // default after a restart.
    const bool accepted = isDone(ConditionType::STORE_PASSWORD_SOLVED);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setTouchEnabled(!accepted);
        if (accepted) buttons[i]->setTitleText(CORRECT_PASSWORDS[i]);
    }
    setWidgetEvent(front(), [this] { removeFromParent(); });
    getAlartLabel()->setTextColor(Color::BLACK);
    setAlartMessage(inDeviceLanguage(DEFALUT_MESSAGE_JP, DEFALUT_MESSAGE_EN));
    return true;
}

Text* StoreInput::getAlartLabel() {
    return front()->get(ObjectName::ALART)->get<Text>(ObjectName::LABEL);
}

void StoreInput::setAlartMessage(const std::string& text) {
    getAlartLabel()->setString(text);
}

void StoreInput::showInstallMessage() {
    touchBlock(INSTALL_BLOCK_TIME);
    // Has to be recorded before close() reloads the layers, since the phone installs the game only
    // if it finds this done.
    complete(ConditionType::STORE_PASSWORD_SOLVED);
    getAlartLabel()->setTextColor(Color::RED);
    setAlartMessage(inDeviceLanguage(START_INSTALL_JP, START_INSTALL_EN));
    runAfter(INSTALL_MESSAGE_TIME, [this] { close(); });
}

void StoreInput::showErrorMessage() {
    warnOnLabel(getAlartLabel(), inDeviceLanguage(ERROR_MESSAGE_JP, ERROR_MESSAGE_EN),
                inDeviceLanguage(DEFALUT_MESSAGE_JP, DEFALUT_MESSAGE_EN));
}

void StoreInput::close() {
    // Without a current game screen there is nothing to reload, and the card just goes.
    if (auto* screen = GameScene::current()) screen->loadObjectLayers();
    removeFromParent();
}
