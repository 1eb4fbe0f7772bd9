/*
 * Checks what the game keeps across start, background, foreground and restart, mostly by reading
 * the saved files back and comparing them with the managers' counters. Two further tests need no
 * running game: one looks files up through a FileUtils on a temporary folder, the other sets the
 * process's locale variables and asks for the system language.
 */
#include <nlohmann/json.hpp>

#include "Classes/App/Vekmanager.h"
#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/ProgressManager.h"
#include "Tests/Support/GameTest.h"

namespace {

using Lifecycle = GameTest;

TEST_F(Lifecycle, TitleIsTheFirstScreenAtOnce) {
    // No time passes here, so the title has to be up without any change of screen still under way.
    play("wait 0");
    EXPECT_EQ(screenName(), "TitleScene");
    EXPECT_FALSE(director().stage().isChanging());
}

TEST_F(Lifecycle, BackgroundOnTheTitleSavesTablesButNoCounters) {
    play("wait 1; background");
    EXPECT_THAT(readSaved("Condition.csv"), testing::StartsWith("id,"));
    // The time key must be missing altogether, not merely zero, as long as only the title has been
    // shown.
    EXPECT_THAT(readSaved(KeyValueStore::FILE_NAME), testing::Not(testing::HasSubstr(DataManager::TIME)));
}

TEST_F(Lifecycle, BackgroundInTheGameSavesPlayTimeAlsoUnderThePanels) {
    enterRoom();
    play("tap ItemListLayer/itemList/menu; wait 3; background");
    const std::string settings = readSaved(KeyValueStore::FILE_NAME);
    // The menu is open during the three seconds, so this holds only if time goes on counting under
    // a panel.
    EXPECT_GE(DataManager::getInstance()->getTime(), 3);
    EXPECT_FALSE(director().isAnimating());

    // A second background without a foreground between must leave the saved settings exactly as
    // they were.
    play("background");
    EXPECT_EQ(readSaved(KeyValueStore::FILE_NAME), settings);
    play("foreground");
    EXPECT_TRUE(director().isAnimating());
    play("wait 2; background");
    // The 3 seconds before the pause and the 2 after it add up, so coming back must not start the
    // count afresh.
    EXPECT_GE(DataManager::getInstance()->getTime(), 5);
}

TEST_F(Lifecycle, CountersThatReachTheTopOfTheirRangeStayThereAndAreReadBack) {
    constexpr int TOP = std::numeric_limits<int>::max();
    // The time starts one below the top and gets there during the wait; the other three start at
    // the top, where one more step would overflow an int.
    writeSaved(KeyValueStore::FILE_NAME,
               R"({"initialSetting": true, "time": 2147483646, "touch": 2147483647, "hint": 2147483647,
                   "GameTime": 2147483647})");
    restart();
    enterRoom();
    play("wait 3; tap 320 600; tap 320 600");
    ProgressManager::getInstance()->provideIncentive();
    play("wait 0.1; tap HintViewLayer/hintTexture/close; wait 1");
    EXPECT_EQ(Vekmanager::getInstance()->getGameTime(), TOP);
    play("background");
    for (const char* key : {DataManager::TIME, DataManager::TOUCH_COUNT, DataManager::HINT, "GameTime"}) {
        SCOPED_TRACE(key);
        // A missing key reads as 0 here, so a counter that was dropped fails just like one that
        // wrapped.
        EXPECT_EQ(nlohmann::json::parse(readSaved(KeyValueStore::FILE_NAME)).value(key, 0), TOP);
    }
    // A wrapped value would be refused here, and the play time lost with it.
    restart();
    play("wait 0.1");
    EXPECT_EQ(DataManager::getInstance()->getTime(), TOP);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), TOP);
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), TOP);
}

TEST(SearchPaths, EarlierFolderWinsAndTheResourceFolderComesFirst) {
    TemporaryDirectory resources;
    FileSystem disk;
    // Each file holds its own path. Two names are there twice to test the ranking: twice.png in
    // both a and b, root.png in both the resource folder and a.
    for (const char* file : {"a/twice.png", "b/twice.png", "b/once.png", "root.png", "a/root.png"}) {
        std::filesystem::create_directories((resources.path() / file).parent_path());
        std::ofstream(resources.path() / file) << file;
    }
    FileUtils files(disk, resources.path(), resources.path() / "saves");
    files.addSearchPath("a");
    files.addSearchPath("b");
    EXPECT_EQ(files.findResource("twice.png"), resources.path() / "a/twice.png");
    EXPECT_EQ(files.findResource("once.png"), resources.path() / "b/once.png");
    EXPECT_EQ(files.findResource("root.png"), resources.path() / "root.png");
    // A name found in no folder gives an empty optional, not a path to a file that does not exist.
    EXPECT_EQ(files.findResource("none.png"), std::nullopt);
}

struct Locale {
    const char* lang;
    const char* messages;
    const char* all;
    Language expected;
};

// LC_ALL outranks LC_MESSAGES, which outranks LANG: Japanese, Japanese and Korean in the seventh
// row give Korean. A locale of another language, such as de_DE, gives English.
TEST(SystemLanguage, FollowsTheLocaleAsItsVariablesRank) {
    constexpr const char* VARIABLES[] = {"LANG", "LANGUAGE", "LC_MESSAGES", "LC_ALL"};
    std::map<std::string, std::optional<std::string>> before;
    for (const char* variable : VARIABLES) {
        const char* value = std::getenv(variable);
        // The value is copied into a string, because the pointer from getenv may not survive the
        // setenv calls below.
        before[variable] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    const Locale locales[] = {
        {"ja_JP.UTF-8", "", "", Language::JAPANESE},
        {"ko_KR.UTF-8", "", "", Language::KOREAN},
        {"en_GB.UTF-8", "", "", Language::ENGLISH},
        {"de_DE@euro", "", "", Language::ENGLISH},
        {"C", "", "", Language::ENGLISH},
        {"en_GB.UTF-8", "ja_JP.UTF-8", "", Language::JAPANESE},
        {"ja_JP.UTF-8", "ja_JP.UTF-8", "ko_KR.UTF-8", Language::KOREAN},
        {"ko_KR.UTF-8", "en_GB.UTF-8", "", Language::ENGLISH},
    };
    for (const Locale& locale : locales) {
        SCOPED_TRACE(std::string(locale.lang) + " " + locale.messages + " " + locale.all);
        setenv("LANG", locale.lang, 1);
        // LANGUAGE is set the same for every row, so that the machine's own value cannot sway the
        // result.
        setenv("LANGUAGE", "", 1);
        setenv("LC_MESSAGES", locale.messages, 1);
        setenv("LC_ALL", locale.all, 1);
        EXPECT_EQ(systemLanguage(), locale.expected);
    }
    // The environment belongs to the whole process, so later tests would see these changes. A
    // variable that was not set before is removed again, not left empty. The checks above only
    // expect, so a failed row does not skip this.
    for (const auto& [variable, value] : before)
        value ? setenv(variable.c_str(), value->c_str(), 1) : unsetenv(variable.c_str());
}

}  // namespace
