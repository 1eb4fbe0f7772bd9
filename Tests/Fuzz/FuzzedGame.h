#pragma once

#include "Tests/Fuzz/Fuzzing.h"
#include "Tools/ScriptPlayer/Player.h"
#include "Tools/ScriptPlayer/TemporaryDirectory.h"

namespace fuzzing {

/// The real game on its title screen, with its resources, for the targets whose readers draw on the game's pictures,
/// fonts and screens. It lasts for the whole run.
class FuzzedGame {
public:
    static Player& player() {
        static FuzzedGame* game = nullptr;
        if (!game) {
            silenceLog();
            game = new FuzzedGame;
            game->running.launch();
        }
        return game->running;
    }

private:
    TemporaryDirectory saves;
    Player running{Platform{.writableDirectory = saves.path(), .randomSeed = 1}};
};

}  // namespace fuzzing
