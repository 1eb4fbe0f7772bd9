#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "Classes/Common/Common.h"
#include "Classes/Manager/Progress.h"
#include "Hosts/Desktop/StandaloneBridge.h"
#include "Tests/Support/FaultyDisk.h"
#include "Tests/Support/LogCapture.h"
#include "Tools/ScriptPlayer/Player.h"
#include "Tools/ScriptPlayer/Screen.h"
#include "Tools/ScriptPlayer/Script.h"
#include "Tools/ScriptPlayer/TemporaryDirectory.h"

/// The real game on a fresh save folder, not yet launched. A logged error fails the test unless the test takes it.
class GameTest : public testing::Test {
protected:
    GameTest() { restart(); }

    /// Ends the run and readies another on the same saves, with whatever has been changed in `platform`.
    void restart() {
        player.reset();
        player = std::make_unique<Player>(platform);
    }

    /// Lines of a play script; a `;` also ends a line.
    void play(const std::string& script) {
        using namespace Tarn::Common;
        for (const std::string& line : splitString(replaceString(script, ";", "\n"), "\n"))
            runScriptLine(*player, line);
    }

    /// Launches, and goes to the room past the opening.
    void enterRoom() { play("given done 2001; open GameScene; settle"); }

    /// Runs `act` on a disk that is killed once it has replaced `files` more files, then starts the game again on
    /// what the kill left.
    void killAfterReplacing(FaultyDisk& disk, int files, const std::function<void()>& act) {
        disk.freezeAfterReplacing(files);
        act();
        restart();
        disk.mend();
        play("wait 0.1");
    }

    std::string readSaved(const std::string& name) const { return FileSystem().read(saves.path() / name).value_or(""); }
    void writeSaved(const std::string& name, const std::string& bytes) const {
        std::ofstream(saves.path() / name, std::ios::binary) << bytes;
    }

    LogCapture log;
    TemporaryDirectory saves;
    Platform platform{.writableDirectory = saves.path(), .randomSeed = 1, .java = std::make_shared<StandaloneBridge>()};
    std::unique_ptr<Player> player;
};
