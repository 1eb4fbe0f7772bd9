#pragma once

#include <string>

#include "Engine/Core/Geometry.h"

namespace engine {

enum class Key { BACKSPACE, DELETE, LEFT, RIGHT, RETURN, ESCAPE };

/// How an on-screen keyboard moves as it comes or goes: where it lies before and after, in screen points, and for how
/// long it moves.
struct KeyboardNotification {
    Rect begin;
    Rect end;
    float duration = 0;
};

/// Something that text can be typed into.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;

    virtual void insertText(const std::string& text) = 0;
    virtual void pressKey(Key key) = 0;
    virtual bool containsScreenPoint(Vec2 point) const = 0;
    virtual void focusLost() = 0;
};

/// Leads typing to the one receiver that has the focus. Escape, or a tap outside it, takes the focus away.
class Keyboard {
public:
    void focus(TextReceiver* next);
    /// For a receiver that is going away: it is not told.
    void forget(const TextReceiver* gone);
    bool isTyping() const { return receiver != nullptr; }

    void type(const std::string& text);
    void press(Key key);
    void noticeTap(Vec2 location);

private:
    TextReceiver* receiver = nullptr;
};

}  // namespace engine
