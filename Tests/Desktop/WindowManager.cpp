/*
 * Sends an X client message over a connection of its own, asking the window's program to close the
 * window itself.
 */
#include "Tests/Desktop/WindowManager.h"

// Kept apart from the tests, since Xlib's macros clash with GoogleTest's names.
#include <X11/Xlib.h>

bool askToClose(const std::string& displayName, unsigned long window) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // `XSendEvent` only queues the message; closing the display flushes it. True therefore says
    // that it was sent, not that the window has closed.
    XCloseDisplay(display);
    return true;
}
