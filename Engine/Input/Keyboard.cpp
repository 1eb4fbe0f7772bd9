/*
 * Passes text and keys to the focused receiver, which it does not own, so a receiver must call
 * forget before it is destroyed.
 */
#include "Engine/Input/Keyboard.h"

#include <utility>

namespace engine {

void Keyboard::focus(TextReceiver* next) {
    // The new receiver is in place before the old one hears of its loss, so focusLost may itself
    // move the focus.
    TextReceiver* previous = std::exchange(receiver, next);
    if (previous && previous != next) previous->focusLost();
}

void Keyboard::forget(const TextReceiver* gone) {
    if (receiver == gone) receiver = nullptr;
}

void Keyboard::type(const std::string& text) {
    if (receiver) receiver->insertText(text);
}

void Keyboard::press(Key key) {
    if (key == Key::ESCAPE) {
        focus(nullptr);
    } else if (receiver) {
        receiver->pressKey(key);
    }
}

void Keyboard::noticeTap(Vec2 location) {
    if (receiver && !receiver->containsScreenPoint(location)) focus(nullptr);
}

}  // namespace engine
