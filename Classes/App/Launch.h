#pragma once

#include "Engine/Core/Platform.h"

/// What a player's game runs on: the speakers, the locale's language and the user's data folder.
engine::Platform playersPlatform(std::shared_ptr<engine::JavaBridge> java);
/// Says that the environment gives no folder to keep progress in, and how the player may give one.
void reportNoDataFolder(const char* howToGiveOne);
/// Plays the game in a window, on the calling thread, until it is closed. Returns false, having written nothing, when
/// another copy is playing on the same save folder or the folder's name is empty, and false if no window could be
/// opened.
/// A `frameLog` path has every frame noted there, for measuring the game.
bool playInWindow(engine::Platform platform, const std::filesystem::path& frameLog = {});
/// What closing the window means: save, and end.
void requestClose();
