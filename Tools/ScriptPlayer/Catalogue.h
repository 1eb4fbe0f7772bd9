#pragma once

#include <string>

class Player;

/// Creates a screen, an object layer or a panel by its class name and shows it. For the latter two it first goes to the
/// game screen, past the opening, if another screen is running.
void openClass(Player& player, const std::string& className);
