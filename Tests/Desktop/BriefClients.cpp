#include "Tests/Desktop/BriefClients.h"

// Kept apart from the tests, since Xlib's macros clash with GoogleTest's names.
#include <X11/Xlib.h>

int briefClientsTurnedAway(const std::string& displayName, int count) {
    int turnedAway = 0;
    for (int i = 0; i < count; ++i) {
        Display* display = XOpenDisplay(displayName.c_str());
        if (display) {
            XCloseDisplay(display);
        } else {
            ++turnedAway;
        }
    }
    return turnedAway;
}
