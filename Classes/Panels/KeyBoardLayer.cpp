/*
 * Gathers key presses into a string and slides the key panel in and out. All keys share the press
 * handling of setupButton(), and enter() decides by a key's name whether to delete, close or
 * append. No callback announces a finished code; it is read through getCode().
 */
#include "Classes/Panels/KeyBoardLayer.h"

#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/SoundManager.h"

namespace ObjectName = ObjectConstants::ObjectName;

namespace {
constexpr std::size_t CODE_LENGTH = 6;
constexpr float SLIDE_TIME = 0.2f;
constexpr Opacity PRESSED_SHADE = 51;
}  // namespace

bool KeyBoardLayer::init() {
    if (!BaseLayer::init()) return false;
    Node* root = addSceneFile(*this, LAYER_NAME);
    setWidgetEvent(root->get(ObjectName::CLOSE), [this] { close(); });
    keyPanel = root->get(ObjectName::KEY);
    setupButton(keyPanel->get(ObjectName::BACK));
    setupButton(keyPanel->get(ObjectName::OK));
    // Digits are found by tag, but enter() appends the key's name, so each name must be the digit
    // itself.
    for (int digit = 0; digit <= 9; ++digit) setupButton(keyPanel->getTagged(digit));
    return true;
}

void KeyBoardLayer::setupButton(Widget* key) {
    key->setTouchHandler([this, key, shade = key->get(ObjectName::BLACK)](Widget::TouchEvent event) {
        if (event == Widget::TouchEvent::BEGAN) {
            playClick(SoundManager::fileName::VANITY_BTN);
            shade->run(fadeTo(0.1f, PRESSED_SHADE));
        } else if (event != Widget::TouchEvent::MOVED) {
            // A fade still running would darken the key again after its release.
            shade->stopAllActions();
            shade->setOpacity(TRANSPARENT);
            if (event == Widget::TouchEvent::ENDED) enter(*key);
        }
    });
}

void KeyBoardLayer::enter(const Widget& key) {
    if (key.getName() == ObjectName::BACK) {
        if (!code.empty()) code.pop_back();
    } else if (key.getName() == ObjectName::OK) {
        close();
    } else if (code.size() < CODE_LENGTH) {
        code += key.getName();
    }
}

void KeyBoardLayer::show() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(SLIDE_TIME);
    slideTo(keyPanel->getContentSize().height);
    open = true;
    setVisible(true);
}

void KeyBoardLayer::close() {
    // Until that second is over, getCode() still returns the wrong code.
    if (code.size() == CODE_LENGTH && code != PASSCODE) runAfter(1, [this] { code.clear(); });
    slideTo(0, [this] { setVisible(false); });
    open = false;
}

void KeyBoardLayer::slideTo(float y, Callback whenThere) {
    // Also drops the hiding step of a close() still under way, which would otherwise make a
    // reopened panel vanish.
    keyPanel->stopAllActions();
    keyPanel->run(sequence(moveTo(SLIDE_TIME, {getContentSize().centre().x, y}), std::move(whenThere)));
}
