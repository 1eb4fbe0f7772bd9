#pragma once

#include <string>

/// Connects to the display and leaves again `count` times, each time at the moment the one before has gone, as short
/// commands such as xdotool do one after another. How many of them the server refused or cut off before it greeted
/// them.
int briefClientsTurnedAway(const std::string& display, int count);
