#pragma once

#include "Engine/Core/Platform.h"

/// Plays the game in a window, on the calling thread, until it is closed. Returns false if no window could be opened.
bool playInWindow(engine::Platform platform);
/// What closing the window means: save, and end.
void requestClose();
