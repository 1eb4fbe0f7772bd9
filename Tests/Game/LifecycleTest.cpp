#include "Classes/Manager/DataManager.h"
#include "Tests/Support/GameTest.h"

namespace {

using Lifecycle = GameTest;

TEST_F(Lifecycle, TitleIsTheFirstScreenAtOnce) {
    play("wait 0");
    EXPECT_EQ(screenName(), "TitleScene");
    EXPECT_FALSE(director().stage().isChanging());
}

TEST_F(Lifecycle, BackgroundOnTheTitleSavesTablesButNoCounters) {
    play("wait 1; background");
    EXPECT_THAT(readSaved("Condition.csv"), testing::StartsWith("id,"));
    EXPECT_THAT(readSaved(KeyValueStore::FILE_NAME), testing::Not(testing::HasSubstr(DataManager::TIME)));
}

TEST_F(Lifecycle, BackgroundInTheGameSavesPlayTimeAlsoUnderThePanels) {
    enterRoom();
    play("tap ItemListLayer/itemList/menu; wait 3; background");
    const std::string settings = readSaved(KeyValueStore::FILE_NAME);
    EXPECT_GE(DataManager::getInstance()->getTime(), 3);
    EXPECT_FALSE(director().isAnimating());

    play("background");
    EXPECT_EQ(readSaved(KeyValueStore::FILE_NAME), settings);
    play("foreground");
    EXPECT_TRUE(director().isAnimating());
    play("wait 2; background");
    EXPECT_GE(DataManager::getInstance()->getTime(), 5);
}

TEST(SearchPaths, EarlierFolderWinsAndTheResourceFolderComesFirst) {
    TemporaryDirectory resources;
    FileSystem disk;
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
    EXPECT_EQ(files.findResource("none.png"), std::nullopt);
}

struct Locale {
    const char* lang;
    const char* messages;
    const char* all;
    Language expected;
};

TEST(SystemLanguage, FollowsTheLocaleAsItsVariablesRank) {
    constexpr const char* VARIABLES[] = {"LANG", "LANGUAGE", "LC_MESSAGES", "LC_ALL"};
    std::map<std::string, std::optional<std::string>> before;
    for (const char* variable : VARIABLES) {
        const char* value = std::getenv(variable);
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
        setenv("LANGUAGE", "", 1);
        setenv("LC_MESSAGES", locale.messages, 1);
        setenv("LC_ALL", locale.all, 1);
        EXPECT_EQ(systemLanguage(), locale.expected);
    }
    for (const auto& [variable, value] : before)
        value ? setenv(variable.c_str(), value->c_str(), 1) : unsetenv(variable.c_str());
}

}  // namespace
