/*
 * Turns SDL's window, mouse, finger and key events into calls on the director's touch dispatcher,
 * keyboard and application. dispatchWindowEvents drains the queue through handle, which picks a
 * handler by event type, and pointer positions become screen points on the way. A hang-up signal
 * takes a detour: its handler just sets a flag, and the next dispatch turns that into a close
 * request.
 */
#include "Engine/Input/WindowEvents.h"

#include <SDL.h>

#include <csignal>

#include "Engine/Core/Director.h"

namespace engine {
namespace {

constexpr TouchDispatcher::FingerId MOUSE = -1;

// Written inside a signal handler, where little more than a volatile sig_atomic_t may be touched.
volatile std::sig_atomic_t hungUp = 0;

void noteHangUp(int /*signal*/) {
    hungUp = 1;
}

Vec2 screenPoint(Vec2 shareOfWindow) {
    return director().getView()->toScreenPoint(shareOfWindow, director().getWinSize());
}

// Takes the middle of the pixel: in a window 800 wide, x = 0 becomes 0.5 / 800 = 0.000625 and x =
// 799 becomes 0.999375.
Vec2 mousePoint(int x, int y) {
    const Size window = director().getView()->getSize();
    return screenPoint({(static_cast<float>(x) + 0.5f) / window.width, (static_cast<float>(y) + 0.5f) / window.height});
}

/// The bars beside the picture are not part of the screen.
void press(TouchDispatcher::FingerId finger, Vec2 point) {
    if (Rect({}, director().getWinSize()).contains(point)) director().touches().press(finger, point);
}

void handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = mousePoint(event.x, event.y);
    if (event.state == SDL_PRESSED) {
        press(MOUSE, point);
    } else {
        // Not limited to the picture as a press is, so a touch that began on it still ends when
        // the button comes up over the bars.
        director().touches().release(MOUSE, point);
    }
}

// SDL already gives a finger's place as a share of the window, so the pixel step that the mouse
// needs is left out.
void handleFinger(const SDL_TouchFingerEvent& event) {
    const Vec2 point = screenPoint({event.x, event.y});
    switch (event.type) {
        case SDL_FINGERDOWN: return press(event.fingerId, point);
        case SDL_FINGERMOTION: return director().touches().move(event.fingerId, point);
        default: return director().touches().release(event.fingerId, point);
    }
}

void handleKey(SDL_Keycode key) {
    Keyboard& keyboard = director().keyboard();
    switch (key) {
        case SDLK_BACKSPACE: return keyboard.press(Key::BACKSPACE);
        case SDLK_DELETE: return keyboard.press(Key::DELETE);
        case SDLK_LEFT: return keyboard.press(Key::LEFT);
        case SDLK_RIGHT: return keyboard.press(Key::RIGHT);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return keyboard.press(Key::RETURN);
        case SDLK_ESCAPE: return keyboard.press(Key::ESCAPE);
        default: return;
    }
}

// Checks isAnimating first because SDL may send several of these events for one change; once
// animation has stopped, a further "gone" event does nothing, and likewise for "back".
void handleWindow(Uint8 change) {
    Application* application = director().application();
    if (!application || director().hasEnded()) return;
    const bool gone = change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN;
    const bool back =
        change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED || change == SDL_WINDOWEVENT_SHOWN;
    if (gone && director().isAnimating()) application->applicationDidEnterBackground();
    if (back && !director().isAnimating()) application->applicationWillEnterForeground();
}

void handle(const SDL_Event& event, const Callback& onCloseRequest) {
    switch (event.type) {
        case SDL_QUIT: return onCloseRequest();
        case SDL_WINDOWEVENT: return handleWindow(event.window.event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleButton(event.button);
        case SDL_MOUSEMOTION: return director().touches().move(MOUSE, mousePoint(event.motion.x, event.motion.y));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event.tfinger);
        case SDL_KEYDOWN: return handleKey(event.key.keysym.sym);
        case SDL_TEXTINPUT: return director().keyboard().type(event.text.text);
        default: return;
    }
}

}  // namespace

void closeOnHangUp() {
    // Left alone where it is ignored, as under nohup; SDL does the same with the other two.
    struct sigaction current {};
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction action {};
    action.sa_handler = noteHangUp;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}

void dispatchWindowEvents(const Callback& onCloseRequest) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event, onCloseRequest);
    if (hungUp != 0) {
        // Cleared before the callback, so a signal that arrives while it runs is kept for the next
        // dispatch.
        hungUp = 0;
        onCloseRequest();
    }

    // Only while something is being typed into, or an on-screen keyboard would stay up.
    const bool typing = director().keyboard().isTyping();
    if (typing && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!typing && SDL_IsTextInputActive()) SDL_StopTextInput();
}

void waitForWindowEvent() {
    // Given null, SDL leaves the event in the queue, where dispatchWindowEvents then finds it.
    SDL_WaitEvent(nullptr);
}

}  // namespace engine
