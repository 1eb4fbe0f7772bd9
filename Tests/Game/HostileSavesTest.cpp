/*
 * Puts odd files in the save folder and checks that the game starts, reports them and can save
 * again. Most tests plant a file, call start() for a fresh engine, read through CsvData or
 * KeyValueStore, then take the errors from the log and look at the disk. A damaged file is moved
 * to its name plus .damaged and the packaged table is used, while a wrong setting is put right
 * within its file. Two disks built on FaultyDisk refuse to move files aside, or change a file
 * while it is read.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Classes/Common/CsvData.h"
#include "Classes/Manager/DataManager.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/SmallTables.h"

// What someone who can put files in the save folder can make of it, and how the game stands up to it.

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using namespace small_tables;
// A sound save. The packaged table has 0 for the isGet of 1001, so a 1 there shows that the save
// was read.
constexpr char SAVED_ITEMS[] = "id,isGet,isUse\n1001,1,0\n1002,1,1";

/// A disk on which nothing can be moved aside, as when the folder forbids it.
class DiskThatKeepsNothingAside : public FaultyDisk {
public:
    bool moveAside(const Path& from, const Path& to) override {
        // Fails as the system would, with errno set to the reason, until a test clears the flag.
        if (refusing) return errno = EPERM, false;
        return FaultyDisk::moveAside(from, to);
    }
    bool refusing = true;
};

/// A disk on which the saved item table changes just after its size is looked at, or just after its first bytes are
/// read.
class DiskThatChangesTheFileWhileItIsRead : public FaultyDisk {
public:
    int openForReading(const Path& path) override {
        const int descriptor = FaultyDisk::openForReading(path);
        // Remembers the descriptor together with the path, since the calls that follow are given
        // no path.
        if (path.filename() == ITEMS) watched = {descriptor, path};
        return descriptor;
    }
    std::optional<Facts> inspectOpened(int descriptor) override {
        // The facts are taken before the change, so the caller goes by a size that no longer
        // holds.
        auto facts = FaultyDisk::inspectOpened(descriptor);
        if (descriptor == watched.first && !whileReading) changeOnce();
        return facts;
    }
    long readSome(int descriptor, std::span<char> into) override {
        const long read = FaultyDisk::readSome(descriptor, into);
        if (descriptor == watched.first) {
            // A negative result counts as 0, because the total is unsigned.
            bytesRead += std::max(read, 0L);
            if (whileReading) changeOnce();
        }
        return read;
    }

    // What to do to the file. It is empty once that has been done, which the test takes as proof
    // that it happened.
    std::function<void(const Path&)> change;
    // False changes the file after its size is taken, true after the first read from it.
    bool whileReading = false;
    std::uintmax_t bytesRead = 0;

private:
    void changeOnce() {
        // The member is emptied before the old function runs, so the change can't happen twice.
        if (change) std::exchange(change, nullptr)(watched.second);
    }

    // No open file has the descriptor -1, so nothing matches until the item table is opened.
    std::pair<int, Path> watched{-1, {}};
};

class HostileSaves : public EngineTest {
protected:
    // The packaged tables are in place before start(), and they are what the game falls back on
    // when a save is refused.
    HostileSaves() {
        writeResource(ITEMS, PACKAGED_ITEMS);
        writeResource(CONDITIONS, "id,isComplate\n2001,0");
        start();
    }

    static void makeSparse(const std::filesystem::path& path, std::uintmax_t size) {
        // The file is made empty and then stretched without writing, so even 8 GiB takes next to
        // no room on a disk that supports sparse files.
        std::ofstream{path};
        std::filesystem::resize_file(path, size);
    }
    FileUtils& files() { return engine->files(); }
};

TEST_F(HostileSaves, FilesBeyondTheBoundsOfAnySaveAreKeptAsideUnreadAndStartAfresh) {
    // One byte over the longest cell allowed, which is 4096.
    const std::string longCell(4097, 'x');
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> plant;
        const char* problem;
    };
    const Case cases[] = {
        {ITEMS, [](const auto& path) { makeSparse(path, FileUtils::LARGEST_SAVED_FILE + 1); },
         "it holds 1048577 bytes, far more than any save"},
        {ITEMS, [](const auto& path) { makeSparse(path, std::uintmax_t{8} << 30); }, "it holds 8589934592 bytes"},
        {KeyValueStore::FILE_NAME, [](const auto& path) { makeSparse(path, FileUtils::LARGEST_SAVED_FILE + 1); },
         "it holds 1048577 bytes"},
        {ITEMS,
         [&](const auto& path) { std::ofstream(path) << "id,isGet,isUse,note\n1001,1,0,\n1002,1,1," + longCell; },
         "line 3 has a cell of 4097 bytes"},
    };
    for (const auto& [name, plant, problem] : cases) {
        SCOPED_TRACE(problem);
        std::filesystem::remove_all(saves.path());
        std::filesystem::create_directories(saves.path());
        plant(saves.path() / name);
        // Taken before the start, because the file is moved once the game has looked at it.
        const auto size = std::filesystem::file_size(saves.path() / name);
        start();
        if (name == std::string(ITEMS)) {
            EXPECT_EQ(CsvData::create(ITEMS)->getValue("1001", "isGet"), "0");
        } else {
            EXPECT_EQ(KeyValueStore(files()).getInt("bgm"), 0);
        }
        // A single matcher in ElementsAre also demands that nothing else was reported.
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(std::string(name) + " is damaged (" + problem)));
        EXPECT_FALSE(isSaved(name));
        EXPECT_EQ(std::filesystem::file_size(saves.path() / (std::string(name) + ".damaged")), size);
    }
    // The longest cell that the bound allows is sound.
    writeSaved(ITEMS, "id,isGet,isUse,note\n1001,1,0,\n1002,1,1," + longCell.substr(1));
    start();
    EXPECT_EQ(CsvData::create(ITEMS)->getValue("1001", "isGet"), "1");
}

TEST_F(HostileSaves, SettingsOutOfRangeOrOfTheWrongTypeTakeTheirFirstRunValueAndUnknownKeysGo) {
    struct Case {
        const char* saved;
        const char* key;
        int value;
        const char* logged;
    };
    // The volumes bgm and se go from 0 to 100, and a number too large for an int must not wrap
    // round into that range. 18446744073709551615 is logged as 9223372036854775807, the largest
    // signed 64-bit number. The last row holds values at their limits, which are accepted.
    const Case cases[] = {
        {R"({"bgm": 100000000000})", DataManager::BGM, 100, R"("bgm" holds 100000000000, which it can't; it is 100)"},
        {R"({"se": -99999999999})", DataManager::SE, 100, R"("se" holds -99999999999)"},
        {R"({"bgm": 101})", DataManager::BGM, 100, R"("bgm" holds 101)"},
        {R"({"bgm": true})", DataManager::BGM, 100, R"("bgm" holds true)"},
        {R"({"isVib": 1})", DataManager::VIB, 1, R"("isVib" holds 1, which it can't; it is true)"},
        {R"({"time": -5})", DataManager::TIME, 0, R"("time" holds -5, which it can't; it is absent)"},
        {R"({"touch": 18446744073709551615})", DataManager::TOUCH_COUNT, 0, R"("touch" holds 9223372036854775807)"},
        {R"({"whatever": 3})", "whatever", 0, R"(dropping the key "whatever", which the game does not know)"},
        {R"({"bgm": 0, "se": 100, "time": 2147483647})", DataManager::TIME, 2147483647, nullptr},
    };
    for (const auto& [saved, key, value, logged] : cases) {
        SCOPED_TRACE(saved);
        writeSaved(KeyValueStore::FILE_NAME, saved);
        // Building the store with the rules is what checks the file, logs what is wrong and
        // rewrites it.
        const KeyValueStore store(files(), DataManager::settingsRules());
        const int read = key == std::string(DataManager::VIB) ? store.getBool(key) : store.getInt(key);
        EXPECT_EQ(read, value);
        // A file with nothing wrong in it is left byte for byte as it was.
        if (!logged) {
            EXPECT_THAT(log.takeErrors(), IsEmpty());
            EXPECT_EQ(readSaved(KeyValueStore::FILE_NAME), saved);
            continue;
        }
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(logged)));
        // Saved as it now reads, so that the next start meets it no more.
        const auto document = nlohmann::json::parse(readSaved(KeyValueStore::FILE_NAME));
        // A setting that goes back to 100 or true is written out. One whose first-run value is
        // absent reads as 0 and has no key in the file.
        EXPECT_EQ(document.contains(key), read != 0 || key == std::string(DataManager::VIB));
        EXPECT_EQ(KeyValueStore(files(), DataManager::settingsRules()).getInt(key), store.getInt(key));
        EXPECT_THAT(log.takeErrors(), IsEmpty());
    }
}

TEST_F(HostileSaves, SettingThatIsNotAFlagOrAWholeNumberTakesItsFirstRunValueAloneAndTheOthersStay) {
    // Ends after a comma, so that each case can add its own key, value and closing brace. The four
    // settings in it are sound and must come through unchanged.
    const std::string others = R"({"initialSetting": true, "isReview": true, "time": 120, "touch": 33, )";
    struct Case {
        const char* key;
        std::string value;
        // What the file holds under the key afterwards. Without a value, the key must be gone.
        std::optional<nlohmann::json> firstRun;
        const char* logged;
    };
    const Case cases[] = {
        {DataManager::BGM, R"("loud")", 100, R"("bgm" holds "loud", which it can't; it is 100, as at the first run)"},
        {DataManager::SE, "null", 100, R"("se" holds null, which it can't; it is 100)"},
        {DataManager::BGM, "50.5", 100, R"("bgm" holds 50.5)"},
        {DataManager::VIB, R"({"on": true})", true, R"("isVib" holds {"on":true}, which it can't; it is true)"},
        {DataManager::SE, "[100, 0]", 100, R"("se" holds [100,0])"},
        // Too long for any integer, and so read as a fraction.
        {DataManager::HINT, "18446744073709551616", std::nullopt,
         R"("hint" holds 1.8446744073709552e+19, which it can't; it is absent)"},
        {DataManager::LINE, '"' + std::string(5000, 'x') + '"', std::nullopt, R"("line" holds a long string)"},
        // Of a key written twice, the last counts.
        {DataManager::BGM, R"(40, "bgm": "loud")", 100, R"("bgm" holds "loud")"},
        {"whatever", R"("text")", std::nullopt, R"(dropping the key "whatever", which the game does not know)"},
        {"whatever", R"({"deep": [1, 2.5, null]})", std::nullopt, R"(dropping the key "whatever")"},
        // As deeply nested as fits in a settings file of the largest size.
        {DataManager::BGM, std::string(500'000, '[') + std::string(500'000, ']'), 100, R"("bgm" holds a long array)"},
        {"whatever", std::string(500'000, '[') + std::string(500'000, ']'), std::nullopt, R"(dropping the key)"},
    };
    for (const auto& [key, value, firstRun, logged] : cases) {
        // In the nested cases, 500,000 brackets each way come to 1,000,000 bytes. With the other
        // settings that is still below the bound of 1,048,576, so the file is not refused for its
        // size and its depth is put to the test.
        const std::string saved = others + '"' + key + "\": " + value + '}';
        // Cut short, because the nested cases are a million characters long.
        SCOPED_TRACE(saved.substr(0, 120));
        writeSaved(KeyValueStore::FILE_NAME, saved);
        const KeyValueStore store(files(), DataManager::settingsRules());
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(logged)));
        // One wrong setting must not make the whole file count as damaged, or the sound ones would
        // be lost with it.
        EXPECT_FALSE(isSaved(std::string(KeyValueStore::FILE_NAME) + ".damaged"));
        EXPECT_TRUE(store.getBool(DataManager::INITIAL_SETTING) && store.getBool(DataManager::IS_REVIEW));
        EXPECT_EQ(store.getInt(DataManager::TIME), 120);
        EXPECT_EQ(store.getInt(DataManager::TOUCH_COUNT), 33);

        // Saved as it now reads, so that the next start meets it no more.
        auto expected = nlohmann::json::parse(others.substr(0, others.rfind(',')) + '}');
        if (firstRun) expected[key] = *firstRun;
        EXPECT_EQ(nlohmann::json::parse(readSaved(KeyValueStore::FILE_NAME)), expected);
        const KeyValueStore next(files(), DataManager::settingsRules());
        // Both getters are compared, as the key may hold a number or a flag.
        EXPECT_EQ(next.getInt(key), store.getInt(key));
        EXPECT_EQ(next.getBool(key), store.getBool(key));
        EXPECT_THAT(log.takeErrors(), IsEmpty());
    }
}

// replacing.list names the files whose .new drafts are to take their place at the next start. Each
// planted file reads "old" beside a draft that reads "planted", so an entry wrongly acted on would
// show in the file's text.
TEST_F(HostileSaves, JournalActsOnlyOnThePlainNamesOfSavedFiles) {
    TemporaryDirectory elsewhere;
    const auto planted = [&](const std::filesystem::path& path) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "old";
        std::ofstream(path.string() + ".new") << "planted";
    };
    const std::string notes = (elsewhere.path() / "notes.txt").string();
    // Leads out of the save folder to the same notes.txt, given that both temporary folders lie in
    // one parent folder.
    const std::string relative = "../" + elsewhere.path().filename().string() + "/notes.txt";
    planted(notes);
    planted(saves.path() / "Item.csv.damaged");
    planted(saves.path() / "playing.lock");
    planted(saves.path() / ".csv");
    writeSaved(CONDITIONS, "old");
    writeSaved(std::string(CONDITIONS) + ".new", "new");
    // Seven entries, one of them blank. The first six are to be ignored, and the last, the
    // condition table, is to be carried out.
    writeSaved("replacing.list",
               relative + "\n" + notes + "\nItem.csv.damaged\n\nplaying.lock\n.csv\n" + CONDITIONS + "\n");
    start();

    const auto ignored = log.takeErrors();
    ASSERT_EQ(ignored.size(), 6);
    for (const std::string& line :
         {relative, notes, std::string("Item.csv.damaged"), std::string(), std::string("playing.lock")})
        EXPECT_THAT(ignored, testing::Contains(HasSubstr("ignoring \"" + line + "\"")));
    // The ignored entries do not stop the list: the good one after them is still completed, and
    // then the list is deleted.
    EXPECT_EQ(readSaved(CONDITIONS), "new");
    EXPECT_EQ(FileSystem().read(notes), "old");
    for (const char* name : {"Item.csv.damaged", "playing.lock", ".csv"}) EXPECT_EQ(readSaved(name), "old");
    EXPECT_FALSE(isSaved("replacing.list"));
}

TEST_F(HostileSaves, NothingIsWrittenThroughALinkPlantedAtADraft) {
    TemporaryDirectory elsewhere;
    const auto target = [&](const std::string& name) { return elsewhere.path() / name; };
    // Each link stands where a save is about to put a draft. Opening it for writing in the
    // ordinary way would follow the link and empty the file it points to.
    for (const char* name : {"Item.csv.new", "Condition.csv.new", "settings.json.new", "replacing.list.new"}) {
        std::ofstream(target(name)) << "precious";
        std::filesystem::create_symlink(target(name), saves.path() / name);
    }
    // This link points to nothing, so a write through it would create a file in the other folder.
    std::filesystem::create_symlink(target("dangling"), saves.path() / "Item.csv.new.new");

    // Saving two tables together takes both of their drafts and that of the list; the setting
    // below takes the fourth.
    EXPECT_TRUE(files().saveTogether({{ITEMS, SAVED_ITEMS}, {CONDITIONS, "id,isComplate\n2001,1"}}));
    KeyValueStore(files()).set("bgm", 40);
    EXPECT_EQ(readSaved(ITEMS), SAVED_ITEMS);
    EXPECT_EQ(KeyValueStore(files()).getInt("bgm"), 40);
    for (const char* name : {"Item.csv.new", "Condition.csv.new", "settings.json.new", "replacing.list.new"}) {
        EXPECT_EQ(FileSystem().read(target(name)), "precious") << name;
        // is_symlink looks at the name itself and not at its target, so this shows that the link
        // is gone, while the target still reads as before.
        EXPECT_FALSE(std::filesystem::is_symlink(saves.path() / name)) << name;
    }
}

TEST_F(HostileSaves, AnythingButAFileAtTheNameOfASaveOrOfItsDraftIsKeptAsideAndTheSaveGoesThrough) {
    constexpr char HINTS[] = "Hint_English.csv";
    writeResource(HINTS, "id,text,isOpen\n3001,a,0");
    // These texts have flags set that are 0 in the packaged tables, so a table that fell back on
    // the packaged one would show at the end.
    const FileUtils::SavedFiles tables{
        {ITEMS, SAVED_ITEMS}, {CONDITIONS, "id,isComplate\n2001,1"}, {HINTS, "id,text,isOpen\n3001,a,1"}};
    struct Kind {
        const char* name;
        std::function<void(const std::filesystem::path&)> plant;
        std::function<bool(const std::filesystem::path&)> isKept;
    };
    // A file can't be renamed over a folder, and opening a pipe for reading normally waits for a
    // writer. Code that took either for a file would fail or hang.
    const Kind kinds[] = {
        {"a folder",
         [](const auto& path) {
             std::filesystem::create_directory(path);
             std::ofstream(path / "mine") << "mine";
         },
         [](const auto& path) { return FileSystem().read(path / "mine") == "mine"; }},
        {"a pipe", [](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); },
         [](const auto& path) { return std::filesystem::is_fifo(path); }},
    };
    // Tables, settings, drafts, and the list with its own draft: eight names, two kinds and two
    // moments make 32 runs.
    const std::string names[] = {ITEMS,
                                 CONDITIONS,
                                 HINTS,
                                 KeyValueStore::FILE_NAME,
                                 "Condition.csv.new",
                                 "settings.json.new",
                                 "replacing.list",
                                 "replacing.list.new"};
    for (const auto& [kind, plant, isKept] : kinds) {
        for (const std::string& name : names) {
            for (const bool beforeTheStart : {true, false}) {
                SCOPED_TRACE(std::string(kind) + " at " + name +
                             (beforeTheStart ? " before the start" : " during the run"));
                std::filesystem::remove_all(saves.path());
                std::filesystem::create_directories(saves.path());
                if (beforeTheStart) plant(saves.path() / name);
                start();
                for (const auto& table : tables) CsvData::create(table.first);
                KeyValueStore store(files());
                // By now the tables and settings have been read, so the planted thing is first met
                // by the saves below. Planted before the start, it may be met by a read already.
                if (!beforeTheStart) plant(saves.path() / name);

                EXPECT_TRUE(files().saveTogether(tables));
                store.set("bgm", 40);
                // One report is expected, whether the thing was met while reading or while saving.
                EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(name + " is damaged (it is not a file)")));
                EXPECT_TRUE(isKept(saves.path() / (name + ".damaged")));
                // A finished save leaves neither drafts nor the list, which the next start would
                // otherwise work through.
                for (const auto& entry : std::filesystem::directory_iterator(saves.path())) {
                    const std::string left = entry.path().filename();
                    EXPECT_TRUE(!left.ends_with(".new") && left != "replacing.list") << left << " is left behind";
                }

                start();
                // A fresh engine reads these, so the texts come from the disk and not from the
                // tables made above.
                for (const auto& [table, bytes] : tables) EXPECT_EQ(CsvData::create(table)->getSavedText(), bytes);
                EXPECT_EQ(KeyValueStore(files()).getInt("bgm"), 40);
                EXPECT_THAT(log.takeErrors(), IsEmpty());
            }
        }
    }
}

TEST_F(HostileSaves, FileThatGrowsOrIsSwappedOnceItsSizeIsCheckedIsNeverReadPastTheBound) {
    auto changing = std::make_shared<DiskThatChangesTheFileWhileItIsRead>();
    platform.files = changing;
    // This is 8 MiB, far enough past the bound that reading to the end would show in bytesRead.
    const std::uintmax_t large = FileUtils::LARGEST_SAVED_FILE * 8;
    const auto grow = [&](const std::filesystem::path& path) { std::filesystem::resize_file(path, large); };
    struct Case {
        const char* change;
        bool whileReading;
        std::function<void(const std::filesystem::path&)> act;
        const char* logged;
    };
    const Case cases[] = {
        {"swapped for a larger one", false,
         [&](const auto& path) {
             // The rename puts another file at the name, while the open descriptor stays with the
             // old one. The sound save is therefore read to its end and nothing is logged.
             makeSparse(path.string() + ".other", large);
             std::filesystem::rename(path.string() + ".other", path);
         },
         nullptr},
        {"grown", false, grow, "Item.csv is damaged (it holds more than 1048576 bytes, far more than any save)"},
        {"grown while it is read", true, grow, "Item.csv is damaged (it holds more than 1048576 bytes"},
    };
    for (const auto& [change, whileReading, act, logged] : cases) {
        SCOPED_TRACE(change);
        std::filesystem::remove_all(saves.path());
        std::filesystem::create_directories(saves.path());
        writeSaved(ITEMS, SAVED_ITEMS);
        start();
        // Set only after the start, so that the change falls in the read that create makes below.
        changing->change = act;
        changing->whileReading = whileReading;
        changing->bytesRead = 0;
        CsvData* items = CsvData::create(ITEMS);
        EXPECT_FALSE(changing->change) << "the file was never changed";
        // One byte past the bound is enough to know that a file is too large, so at most 1048577
        // of the 8388608 bytes are read.
        EXPECT_LE(changing->bytesRead, FileUtils::LARGEST_SAVED_FILE + 1);
        if (logged) {
            EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(logged)));
            EXPECT_EQ(items->getValue("1001", "isGet"), "0");
            // The file is set aside whole, at its grown size, and not just the part that was read.
            EXPECT_EQ(std::filesystem::file_size(saves.path() / "Item.csv.damaged"), large);
        } else {
            EXPECT_THAT(log.takeErrors(), IsEmpty());
            EXPECT_EQ(items->getValue("1001", "isGet"), "1");
        }
    }
}

TEST_F(HostileSaves, EveryDamageIsKeptUnderANameOfItsOwnAndTheLogSaysWhich) {
    // Takes the number 2, so that the first free one is 3.
    std::filesystem::create_directory(saves.path() / "Item.csv.damaged.2");
    const std::string damages[] = {"first", "second", "third"};
    const std::string logged[] = {
        "kept as Item.csv.damaged",
        "kept as Item.csv.damaged (the one kept there before is now Item.csv.damaged.3)",
        "kept as Item.csv.damaged (the one kept there before is now Item.csv.damaged.4)",
    };
    // The newest damage gets the plain name. The second round moves "first" to .3, as the folder
    // has 2, and the third round moves "second" to .4.
    for (int time = 0; time < 3; ++time) {
        writeSaved(ITEMS, damages[time]);
        start();
        // Reading sets the damaged file aside, and saving puts a sound one in its place, which the
        // next round spoils again.
        CsvData::create(ITEMS)->save();
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(logged[time])));
    }
    EXPECT_EQ(readSaved("Item.csv.damaged"), "third");
    EXPECT_EQ(readSaved("Item.csv.damaged.4"), "second");
    EXPECT_EQ(readSaved("Item.csv.damaged.3"), "first");
    EXPECT_TRUE(std::filesystem::is_directory(saves.path() / "Item.csv.damaged.2"));

    // Where the usual name is not a file of the game's, the damaged one takes the first free number instead.
    std::filesystem::remove(saves.path() / "Item.csv.damaged");
    // A folder now has the plain name and stays there. With 2, 3 and 4 taken as well, 5 is the
    // first free number.
    std::filesystem::create_directory(saves.path() / "Item.csv.damaged");
    writeSaved(ITEMS, "fourth");
    start();
    CsvData::create(ITEMS);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("kept as Item.csv.damaged.5")));
    EXPECT_EQ(readSaved("Item.csv.damaged.5"), "fourth");
}

TEST_F(HostileSaves, DamagedFileThatCanNotBeKeptAsideIsNotSavedOverUntilItCan) {
    auto keepsNothing = std::make_shared<DiskThatKeepsNothingAside>();
    platform.files = keepsNothing;
    writeSaved(ITEMS, "damaged");
    start();
    int failures = 0;
    // Called once for each failed save below, whether of several files or of one.
    files().setSaveFailureHandler([&] { ++failures; });
    CsvData* items = CsvData::create(ITEMS);
    CsvData* conditions = CsvData::create(CONDITIONS);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("could not be kept aside")));

    // Both tables are changed, so that it can be seen which of them reaches the disk.
    items->setValue("1001", "isGet", "1");
    conditions->setValue("2001", "isComplate", "1");
    // The call as a whole fails on account of the item table, yet the condition table is written,
    // as its text below shows.
    EXPECT_FALSE(files().saveTogether({{ITEMS, items->getSavedText()}, {CONDITIONS, conditions->getSavedText()}}));
    EXPECT_FALSE(items->save());
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(HasSubstr("could not save Item.csv"), HasSubstr("could not save Item.csv")));
    EXPECT_EQ(failures, 2);
    // The damaged file is the only copy of what was saved, so it stays as it is until it can be
    // moved.
    EXPECT_EQ(readSaved(ITEMS), "damaged");
    EXPECT_EQ(readSaved(CONDITIONS), "id,isComplate\n2001,1");

    keepsNothing->refusing = false;
    // The same save now moves the damaged file aside first. The isGet of 1001, set before the
    // failures, was kept in memory and is written now.
    EXPECT_TRUE(items->save());
    EXPECT_EQ(readSaved("Item.csv.damaged"), "damaged");
    EXPECT_EQ(readSaved(ITEMS), "id,isGet,isUse\n1001,1,0\n1002,1,0");
}

// Each case saves the same text twice and spoils the item table in between. A save that skipped
// the table merely because its text had not changed since the last one would leave the spoiled
// file in place.
TEST_F(HostileSaves, FileThatIsNotTheOneLastWrittenIsWrittenWholeAtTheNextSave) {
    const std::string conditions = "id,isComplate\n2001,1";
    struct Case {
        const char* change;
        std::function<void(const std::filesystem::path&)> act;
    };
    // The text written over the save differs from SAVED_ITEMS in a single digit and has the same
    // length, so the file's size does not give it away.
    const Case cases[] = {
        {"deleted", [](const auto& path) { std::filesystem::remove(path); }},
        {"replaced",
         [](const auto& path) {
             // Another file takes the name by a rename, and its text is a valid table, so nothing
             // about it looks damaged.
             std::ofstream(path.string() + ".other") << PACKAGED_ITEMS;
             std::filesystem::rename(path.string() + ".other", path);
         }},
        {"written over", [](const auto& path) { std::ofstream(path) << "id,isGet,isUse\n1001,0,0\n1002,1,1"; }},
    };
    for (const auto& [change, act] : cases) {
        SCOPED_TRACE(change);
        ASSERT_TRUE(files().saveTogether({{ITEMS, SAVED_ITEMS}, {CONDITIONS, conditions}}));
        act(saves.path() / ITEMS);
        EXPECT_TRUE(files().saveTogether({{ITEMS, SAVED_ITEMS}, {CONDITIONS, conditions}}));
        EXPECT_EQ(readSaved(ITEMS), SAVED_ITEMS);
        // Spoiled once more to try save(), which writes a single file, in the same way as
        // saveTogether().
        act(saves.path() / ITEMS);
        EXPECT_TRUE(files().save(ITEMS, SAVED_ITEMS));
        EXPECT_EQ(readSaved(ITEMS), SAVED_ITEMS);
    }
}

}  // namespace
