#pragma once

#include <string>

class Player;

/// Carries out one line of a play script (see docs/scripts.md), and launches the game first unless the line is a
/// `given`. Throws `Unexpected` if the line is malformed or does not hold.
void runScriptLine(Player& player, const std::string& line);
