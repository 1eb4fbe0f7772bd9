#include <cstdlib>

#include "Classes/Manager/CsvManager.h"
#include "Tests/Support/FaultyDisk.h"
#include "Tests/Support/GameTest.h"

namespace {

namespace Tables = CsvConstants::FileName;

/// Every cell of the tables that hold progress, as the game reads them.
using Progress = std::map<std::string, std::string>;

Progress readProgress() {
    Progress cells;
    for (const char* table : {Tables::ITEM, Tables::CONDITION, Tables::EN_HINT}) {
        for (const auto& row : CsvManager::getInstance()->getCsvData(table)->getAllValues()) {
            for (const auto& [key, value] : row) cells[std::string(table) + ' ' + row.at("id") + ' ' + key] = value;
        }
    }
    return cells;
}

/// The cells that differ from `wanted`, for a message.
std::string listDifferences(const Progress& found, const Progress& wanted) {
    std::string differences;
    for (const auto& [cell, value] : wanted) {
        const auto seen = found.find(cell);
        if (seen == found.end() || seen->second != value) {
            differences += cell + " is " + (seen == found.end() ? "missing" : seen->second) + ", not " + value + "; ";
        }
    }
    return differences;
}

/// The saved files, whole.
using Saves = std::map<std::string, std::string>;

/// One paragraph of the play-through that starts with a "## " heading, or the lines before the first.
struct Step {
    std::string heading;
    std::vector<std::string> lines;
    /// What was on disk, the game's progress and the wall in view (if the room is on top) as the step began.
    Saves saves;
    Progress before;
    std::string wall;
    Progress after;
    /// How many files the step replaced on disk.
    int replacements = 0;
};

std::vector<Step> readPlaythrough() {
    std::ifstream script(TESTS_DIR "/Scripts/whole-game.play");
    std::vector<Step> steps{{.heading = "the opening"}};
    for (std::string line; std::getline(script, line);) {
        if (line.starts_with("## ")) steps.push_back({.heading = line.substr(3)});
        steps.back().lines.push_back(line);
    }
    return steps;
}

constexpr std::array WALLS{"front", "right", "back", "left"};

/// The wall that the room shows, if the room is the top layer.
std::string wallInView() {
    if (topLayerName() != "HomeLayer") return "";
    for (const char* wall : WALLS) {
        const Node* node = findNode(std::string("HomeLayer/") + wall);
        const float middle = node ? node->getScreenBox().centre().x : -1;
        if (middle > 0 && middle < director().getWinSize().width) return wall;
    }
    return "";
}

/// Kills the game at each file that the full play-through replaces, in turn, and restarts it on what was left.
class KillEverywhere : public GameTest {
protected:
    KillEverywhere() {
        platform.files = disk;
        restart();
    }

    Saves readSaves() const {
        Saves files;
        for (const auto& entry : std::filesystem::directory_iterator(saves.path())) {
            files[entry.path().filename()] = readSaved(entry.path().filename());
        }
        return files;
    }

    void layOut(const Saves& files) const {
        for (const auto& entry : std::filesystem::directory_iterator(saves.path())) std::filesystem::remove(entry);
        for (const auto& [name, bytes] : files) writeSaved(name, bytes);
    }

    /// Plays the whole game once, noting what each step starts from and how many files it replaces.
    std::vector<Step> record() {
        std::vector<Step> steps = readPlaythrough();
        for (Step& step : steps) {
            step.saves = readSaves();
            const bool started = &step != &steps.front();
            step.before = started ? readProgress() : Progress{};
            step.wall = started ? wallInView() : "";
            const int replacedBefore = disk->getReplacementCount();
            for (const std::string& line : step.lines) runScriptLine(*player, line);
            step.replacements = disk->getReplacementCount() - replacedBefore;
            step.after = readProgress();
        }
        return steps;
    }

    /// Ends the run where it is, with nothing more reaching the disk, and mends the disk for the next.
    void kill() {
        player.reset();
        disk->mend();
    }

    /// A fresh run on the saves, back where the step began.
    void resume(const Step& step) {
        restart();
        player->launch();
        if (step.wall.empty()) return;
        play("open GameScene; settle");
        // A game killed just after the last book of the hunt goes on to its ending instead.
        if (screenName() != "GameScene") return;
        for (std::size_t turns = 0; turns < WALLS.size() && wallInView() != step.wall; ++turns) {
            play("tap GameScene/footer/right; settle");
        }
        ASSERT_EQ(wallInView(), step.wall);
    }

    /// Plays the step's lines until the disk has been asked to replace `files` more files, or to its end.
    void playUntilReplaced(const Step& step, int files) {
        const int start = disk->getReplacementCount();
        for (const std::string& line : step.lines) {
            if (disk->getReplacementCount() - start >= files) return;
            runScriptLine(*player, line);
        }
    }

    /// Plays the step again from wherever the kill left it: a line that no longer applies, such as a tap on an item
    /// that was already taken, is passed over.
    void finish(const Step& step) {
        for (const std::string& line : step.lines) {
            try {
                runScriptLine(*player, line);
            } catch (const Unexpected&) {
                player->wait(1);
            }
        }
        play("settle");
    }

    std::shared_ptr<FaultyDisk> disk = std::make_shared<FaultyDisk>();
};

TEST_F(KillEverywhere, RestartLosesAtMostTheStepInHandAndTheGameCanStillBeWon) {
    const std::vector<Step> steps = record();
    // CI kills at a sample of the writes; the long command at every one.
    const bool everyWrite = std::getenv("WINDMERE_KILL_AT_EVERY_WRITE") != nullptr;
    constexpr int SAMPLE = 9;
    int write = 0;
    int kills = 0;
    for (const Step& step : steps) {
        for (int replaced = 0; replaced < step.replacements; ++replaced, ++write) {
            if (!everyWrite && write % SAMPLE != SAMPLE / 2) continue;
            SCOPED_TRACE(step.heading + ", killed at its write " + std::to_string(replaced + 1) + " of " +
                         std::to_string(step.replacements));
            ++kills;
            layOut(step.saves);
            resume(step);
            disk->freezeAfterReplacing(replaced);
            playUntilReplaced(step, replaced + 1);

            kill();
            resume(step);
            // What the step left alone must be as it was; what it changes may be either way.
            const Progress found = readProgress();
            for (const auto& [cell, value] : step.before) {
                const auto after = step.after.find(cell);
                if (after != step.after.end() && after->second == value) {
                    EXPECT_EQ(found.at(cell), value) << cell;
                }
            }
            finish(step);
            EXPECT_EQ(listDifferences(readProgress(), step.after), "");
            if (testing::Test::HasFailure()) return;
        }
    }
    EXPECT_GT(kills, 0);
    std::cout << kills << " kills among " << write << " writes\n";
}

/// Taps each numbered button of a lock so many times, in order.
std::string taps(const std::string& buttons, const std::vector<int>& counts) {
    std::string lines;
    for (std::size_t button = 0; button < counts.size(); ++button) {
        for (int tap = 0; tap < counts[button]; ++tap) lines += "tap " + buttons + std::to_string(button + 1) + "; ";
    }
    return lines;
}

struct Moment {
    const char* name;
    std::string before;
    std::string action;
    /// Flags that must be saved together, as `expect` lines take them.
    std::vector<std::string> together;
};

TEST_F(KillEverywhere, WhatOneMomentChangesIsKeptWhole) {
    const Moment moments[] = {
        {.name = "the white roller dipped in ink",
         .before = "given used 1007; given got 1008; given got 1009; given done 2001; open GameScene; settle",
         .action = "inspect 1008; settle; select 1009; tap 320 568; settle",
         .together = {"used 1008", "used 1009", "got 1010"}},
        {.name = "the lock that keeps the binoculars",
         .before = "given got 1020; given used 1016; given done 2001; open GameScene; settle; select 1020; "
                   "open DoorDrawerInputTop; settle",
         .action = taps("DoorDrawerInputTop/front/", {3, 3, 9, 6}) + "wait 6",
         .together = {"done 2016", "used 1020"}},
        {.name = "the rabbit's book",
         .before =
             "given got 1030; given done 2001; given done 2002; open GameScene; settle; select 1030; open Rabbit; "
             "settle",
         .action = "tap Rabbit/front/obj; wait 8",
         .together = {"used 1030", "got 1108", "used 1108"}},
    };
    for (const Moment& moment : moments) {
        for (int files = 0;; ++files) {
            SCOPED_TRACE(std::string(moment.name) + ", killed after " + std::to_string(files) + " files");
            std::filesystem::remove_all(saves.path());
            restart();
            play(moment.before);
            const int before = disk->getReplacementCount();
            disk->freezeAfterReplacing(files);
            play(moment.action);
            const bool wholeMoment = disk->getReplacementCount() - before <= files;
            kill();
            restart();
            play("open GameScene; wait 0.1");
            std::vector<bool> flags;
            for (const std::string& flag : moment.together) {
                try {
                    play("expect " + flag);
                    flags.push_back(true);
                } catch (const Unexpected&) {
                    flags.push_back(false);
                }
            }
            EXPECT_THAT(flags, testing::AnyOf(testing::Each(true), testing::Each(false)));
            if (wholeMoment) {
                EXPECT_THAT(flags, testing::Each(true));
                break;
            }
        }
    }
}

}  // namespace
