/*
 * Saves files and settings on a disk that can be told to fail, or to kill the process, at a chosen
 * step. The step-by-step tests move the break one operation further each round, until a round gets
 * through untouched, and look at what the folder holds after each. `files` works through `disk`,
 * while the fixture's own helpers go straight to the folder, so they neither fail nor count as
 * operations. A round must put the old contents back before the next one starts.
 */
#include <sys/wait.h>

#include <fstream>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "Engine/Storage/FileUtils.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Tests/Support/FaultyDisk.h"
#include "Tests/Support/LogCapture.h"
#include "Tools/ScriptPlayer/TemporaryDirectory.h"

namespace {

using engine::FileUtils;
using engine::KeyValueStore;
using testing::ElementsAre;
using testing::HasSubstr;
using Fault = FaultyDisk::Fault;

constexpr char TABLE[] = "Item.csv";
constexpr char OLD_TABLE[] = "id,isGet,isUse\n1001,0,0\n1002,0,0";
constexpr char NEW_TABLE[] = "id,isGet,isUse\n1001,1,1\n1002,1,1";

class Storage : public testing::Test {
protected:
    std::string readSaved(const std::string& name) const {
        return engine::FileSystem().read(saves.path() / name).value_or("<none>");
    }
    void writeSaved(const std::string& name, const std::string& bytes) const {
        std::ofstream(saves.path() / name, std::ios::binary) << bytes;
    }
    bool isSaved(const std::string& name) const { return std::filesystem::exists(saves.path() / name); }
    std::string savedSetting() const { return nlohmann::json::parse(readSaved(KeyValueStore::FILE_NAME)).dump(); }
    /// Runs `work` in a child process, as a run of the game that may be killed. Gives its exit code, or -1 when it
    /// could not be started or did not exit.
    static int exitCodeOfRun(const std::function<void()>& work) {
        // The child works on a copy of the fixture's memory: a break it sets on `disk` is gone
        // with it, and only what it wrote to the folder reaches the parent.
        const pid_t child = fork();
        if (child == 0) {
            work();
            // Unlike a return or exit(), this runs no destructors, so the child doesn't delete the
            // temporary folders that the parent still needs.
            _exit(0);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

    LogCapture log;
    TemporaryDirectory resources;
    TemporaryDirectory saves;
    FaultyDisk disk;
    // Declared last, as members are built in order and this one takes the disk and both folders.
    FileUtils files{disk, resources.path(), saves.path()};
};

TEST_F(Storage, FailureAtAnyStepKeepsTheOldFileAndIsLoggedAndTheNextSaveWritesTheNew) {
    ASSERT_TRUE(files.save(TABLE, OLD_TABLE));
    std::vector<std::string> brokenSteps;
    // The bound only stops a runaway loop. A save takes seven operations, so at step 8 nothing
    // breaks and the loop ends.
    for (int step = 1; step < 20; ++step) {
        disk.breakAt(step);
        const bool saved = files.save(TABLE, NEW_TABLE);
        if (disk.brokenOperation().empty()) break;
        brokenSteps.push_back(disk.brokenOperation());
        SCOPED_TRACE(disk.brokenOperation());

        // Once the new file has taken the old one's place, the save has happened.
        if (disk.brokenOperation() == "syncDirectory") {
            EXPECT_TRUE(saved);
            EXPECT_EQ(readSaved(TABLE), NEW_TABLE);
        } else {
            EXPECT_FALSE(saved);
            EXPECT_EQ(readSaved(TABLE), OLD_TABLE);
            EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("could not save")));
        }
        EXPECT_FALSE(isSaved(std::string(TABLE) + ".new"));

        disk.mend();
        EXPECT_TRUE(files.save(TABLE, NEW_TABLE));
        EXPECT_EQ(readSaved(TABLE), NEW_TABLE);
        // Back to the old bytes for the next round. With the new ones left in place, its save
        // would find nothing to change and touch no disk.
        ASSERT_TRUE(files.save(TABLE, OLD_TABLE));
    }
    EXPECT_THAT(brokenSteps,
                ElementsAre("makeDirectories", "create", "write", "sync", "close", "rename", "syncDirectory"));
}

TEST_F(Storage, KillAtAnyStepLeavesEachFileWhollyOldOrWhollyNew) {
    ASSERT_TRUE(files.save(TABLE, OLD_TABLE));
    KeyValueStore(files).set({{"bgm", 100}, {"isVib", true}});
    const std::string oldSetting = savedSetting();

    std::set<std::string> outcomes;
    for (int step = 1; step < 40; ++step) {
        const int exitCode = exitCodeOfRun([&] {
            // Built before the break is set, so that reading the settings uses up no steps.
            KeyValueStore store(files);
            disk.breakAt(step, Fault::KILL);
            files.save(TABLE, NEW_TABLE);
            store.set("bgm", 0);
        });
        ASSERT_GE(exitCode, 0);
        SCOPED_TRACE("killed at step " + std::to_string(step));

        // What the next run finds: a new engine on the same folder.
        FaultyDisk nextDisk;
        FileUtils next(nextDisk, resources.path(), saves.path());
        const auto table = next.readSaved(TABLE);
        const KeyValueStore settings(next);
        EXPECT_THAT(table, testing::Optional(testing::AnyOf(std::string(OLD_TABLE), std::string(NEW_TABLE))));
        const int bgm = settings.getInt("bgm");
        EXPECT_THAT(bgm, testing::AnyOf(0, 100));
        EXPECT_TRUE(settings.getBool("isVib"));
        // For example "new table, bgm 100" when the kill fell between the two saves.
        outcomes.insert(std::string(table == NEW_TABLE ? "new" : "old") + " table, bgm " + std::to_string(bgm));
        EXPECT_THAT(log.takeErrors(), testing::IsEmpty());

        // The break lay beyond the last operation. This round has still been checked above, and it
        // is the one sure to give "new table, bgm 0".
        if (exitCode == 0) break;
        ASSERT_EQ(exitCode, FaultyDisk::KILLED);
        ASSERT_TRUE(next.save(TABLE, OLD_TABLE));
        KeyValueStore(next).set("bgm", 100);
        ASSERT_EQ(savedSetting(), oldSetting);
    }
    // The table is replaced before the settings, and neither is ever half written.
    EXPECT_THAT(outcomes, ElementsAre("new table, bgm 0", "new table, bgm 100", "old table, bgm 100"));
}

TEST_F(Storage, FilesSavedTogetherAreAllOldOrAllNewWhereverTheRunIsKilled) {
    constexpr char OTHER[] = "Condition.csv";
    const FileUtils::SavedFiles oldFiles{{OTHER, "id,isComplate\n2001,0"}, {TABLE, OLD_TABLE}};
    const FileUtils::SavedFiles newFiles{{OTHER, "id,isComplate\n2001,1"}, {TABLE, NEW_TABLE}};
    ASSERT_TRUE(files.saveTogether(oldFiles));

    std::set<std::string> outcomes;
    for (int step = 1; step < 40; ++step) {
        const int exitCode = exitCodeOfRun([&] {
            disk.breakAt(step, Fault::KILL);
            files.saveTogether(newFiles);
        });
        ASSERT_GE(exitCode, 0);
        SCOPED_TRACE("killed at step " + std::to_string(step));

        // The next run finishes what was begun.
        FaultyDisk nextDisk;
        // Must be built before the files are read below: readSaved() looks at the folder directly,
        // so this constructor alone has to settle a replacement that was cut short.
        FileUtils next(nextDisk, resources.path(), saves.path());
        const std::string found = readSaved(OTHER) + " / " + readSaved(TABLE);
        EXPECT_THAT(found,
                    testing::AnyOf(oldFiles[0].second + " / " + OLD_TABLE, newFiles[0].second + " / " + NEW_TABLE));
        outcomes.insert(found == oldFiles[0].second + " / " + OLD_TABLE ? "old" : "new");
        EXPECT_THAT(log.takeErrors(), testing::IsEmpty());

        if (exitCode == 0) break;
        ASSERT_EQ(exitCode, FaultyDisk::KILLED);
        ASSERT_TRUE(next.saveTogether(oldFiles));
    }
    // Sorted by the set, not in order of appearance. Both must occur, or the kills would have
    // missed one side of the switch.
    EXPECT_THAT(outcomes, ElementsAre("new", "old"));
}

TEST_F(Storage, FilesSavedTogetherFailAsOneAndAreToldOf) {
    int failures = 0;
    // Called once for the whole group, not once for each file.
    files.setSaveFailureHandler([&] { ++failures; });
    ASSERT_TRUE(files.saveTogether({{"A.csv", "a"}, {TABLE, OLD_TABLE}}));
    // Stands for a full disk, and lasts until mend().
    disk.refuse("write", ENOSPC);
    EXPECT_FALSE(files.saveTogether({{"A.csv", "b"}, {TABLE, NEW_TABLE}}));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("could not save A.csv, Item.csv")));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(readSaved("A.csv"), "a");
    EXPECT_EQ(readSaved(TABLE), OLD_TABLE);

    disk.mend();
    EXPECT_TRUE(files.saveTogether({{"A.csv", "b"}, {TABLE, NEW_TABLE}}));
    EXPECT_EQ(readSaved("A.csv") + readSaved(TABLE), std::string("b") + NEW_TABLE);
    EXPECT_FALSE(isSaved("A.csv.new"));
    EXPECT_FALSE(isSaved("replacing.list"));
}

TEST_F(Storage, FileIsWholeWhateverPiecesTheDiskTakesItIn) {
    // Each write takes only part of what it is given, so a save has to go on from the count it
    // gets back.
    disk.writeInPieces(5);
    EXPECT_TRUE(files.save(TABLE, NEW_TABLE));
    EXPECT_EQ(readSaved(TABLE), NEW_TABLE);
}

TEST_F(Storage, BytesAlreadyOnDiskAreNotWrittenAgain) {
    writeSaved(TABLE, OLD_TABLE);
    // The file was put there behind the back of `files`, which learns its bytes from this read.
    ASSERT_EQ(files.readSaved(TABLE), OLD_TABLE);
    const int before = disk.getOperationCount();
    EXPECT_TRUE(files.save(TABLE, OLD_TABLE));
    EXPECT_EQ(disk.getOperationCount(), before);

    EXPECT_TRUE(files.save(TABLE, NEW_TABLE));
    EXPECT_TRUE(files.save(TABLE, NEW_TABLE));
    // The seven operations of one whole save. The second save of the same bytes adds none.
    EXPECT_EQ(disk.getOperationCount(), before + 7);
}

TEST_F(Storage, SettingsOutliveTheRunAndReadAsTheirOwnType) {
    KeyValueStore(files).set({{"bgm", 40}, {"isVib", true}});
    const KeyValueStore next(files);
    EXPECT_EQ(next.getInt("bgm"), 40);
    EXPECT_TRUE(next.getBool("isVib"));
    // A number is not taken for a bool, nor a bool for a number: each reads as if absent, like
    // "time", which was never set.
    EXPECT_FALSE(next.getBool("bgm"));
    EXPECT_EQ(next.getInt("isVib"), 0);
    EXPECT_EQ(next.getInt("time"), 0);
}

TEST_F(Storage, SettingsThatAreNotAJsonObjectAreKeptAsideOnceAndStartAfreshWhileAWrongValueGoesAlone) {
    struct Case {
        std::string saved;
        const char* logged;
        /// What is kept of it, as saved at once.
        const char* kept;
    };
    // A null `kept` means that the whole file is moved aside. Otherwise just the bad value goes
    // and the rest is saved again.
    const Case cases[] = {
        {"{\"bgm\": 100, \"se\"", "settings.json is damaged", nullptr},
        {"[100, 0]", "settings.json is damaged", nullptr},
        {"\x7f\xff junk", "settings.json is damaged", nullptr},
        // Not UTF-8, and so no JSON at all.
        {"{\"bgm\": 100, \"name\": \"\xff\"}", "settings.json is damaged", nullptr},
        {"{\"bgm\": \"loud\", \"isVib\": true}", R"("bgm" holds "loud", which it can't; it is absent)",
         R"({"isVib":true})"},
    };
    for (const auto& [damaged, logged, kept] : cases) {
        SCOPED_TRACE(damaged);
        // Clears what the case before kept aside, so that the checks below speak of this case
        // alone.
        std::filesystem::remove(saves.path() / "settings.json.damaged");
        writeSaved(KeyValueStore::FILE_NAME, damaged);
        KeyValueStore store(files);
        EXPECT_EQ(store.getInt("bgm"), 0);
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(logged)));
        if (kept) {
            EXPECT_FALSE(isSaved("settings.json.damaged"));
            EXPECT_EQ(savedSetting(), kept);
        } else {
            EXPECT_EQ(readSaved("settings.json.damaged"), damaged);
            EXPECT_FALSE(isSaved(KeyValueStore::FILE_NAME));
        }

        store.set("se", 0);
        // An absent "se" would read as 0 through getInt() too, so the saved JSON is looked at as
        // well, where it would be null.
        EXPECT_EQ(nlohmann::json::parse(readSaved(KeyValueStore::FILE_NAME))["se"], 0);
        EXPECT_EQ(KeyValueStore(files).getInt("se"), 0);
        EXPECT_THAT(log.takeErrors(), testing::IsEmpty());
    }
}

}  // namespace
