#pragma once

#include "Engine/Core/Platform.h"

/// Plays the game in a window, on the calling thread, until it is closed. Returns false if no window could be opened.
/// A `frameLog` path has every frame noted there, for measuring the game.
bool playInWindow(engine::Platform platform, const std::filesystem::path& frameLog = {});
/// What closing the window means: save, and end.
void requestClose();
