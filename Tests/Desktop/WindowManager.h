#pragma once

#include <string>

/// Asks a window to close, as a window manager's close button does. A bare X server has no window manager to do it.
/// False if the display can't be reached.
bool askToClose(const std::string& display, unsigned long window);
