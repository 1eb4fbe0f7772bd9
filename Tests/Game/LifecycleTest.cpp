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

}  // namespace
