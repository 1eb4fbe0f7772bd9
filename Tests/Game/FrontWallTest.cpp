/*
 * Kills the game right after the item table is saved, starts it again and checks that a trade was
 * kept whole. DiskThatStopsAfterItems stands for the kill: the game runs on, but its later saves
 * do not reach their place. killAfterFirstSave sets the scene, arms the disk, plays the move and
 * opens the same save folder on an ordinary disk. The last test follows a timed introduction
 * instead.
 */
#include "Classes/Manager/GameManager.h"
#include "Tests/Support/GameTest.h"

namespace {

/// Once armed, keeps nothing that is saved after the item table: as if the game were killed right then.
struct DiskThatStopsAfterItems : FileSystem {
    // stopped is set just before the item table is moved, so that table still lands. From the next
    // rename on, the draft is deleted instead.
    bool rename(const Path& from, const Path& to) override {
        if (stopped) return remove(from);
        stopped = armed && to.filename() == CsvConstants::FileName::ITEM;
        return FileSystem::rename(from, to);
    }

    bool armed = false;
    bool stopped = false;
};

class FrontWallTest : public GameTest {
protected:
    void killAfterFirstSave(const std::string& setUp, const std::string& move) {
        const auto disk = std::make_shared<DiskThatStopsAfterItems>();
        platform.files = disk;
        restart();
        play(setUp);
        // Armed only now, so that the saves of the set-up are kept.
        disk->armed = true;
        play(move);
        // If the move did not save the item table, there was no kill to test.
        ASSERT_TRUE(disk->stopped);
        platform.files = std::make_shared<FileSystem>();
        restart();
        play("open GameScene; settle");
    }
};

TEST_F(FrontWallTest, AKillWhileSwappingHammersKeepsTheRealOne) {
    // The hammer spent and the one received must be in the same save, or a kill would leave the
    // player with neither.
    killAfterFirstSave("given got 1018; open AirplaneGirl; select 1018", "tap AirplaneGirl/front; wait 2");
    play("expect used 1018; expect held 1019");
}

/// The red roller paints the globe and the sign, and goes with the second coat.
struct SecondCoat {
    std::string firstCoat;
    std::string spot;
    std::string coat;
};

// GoogleTest finds this function by its name and uses it to print the case that failed.
void PrintTo(const SecondCoat& coat, std::ostream* out) {
    *out << coat.spot;
}

class SecondCoatTest : public FrontWallTest, public testing::WithParamInterface<SecondCoat> {};

TEST_P(SecondCoatTest, AKillWhileSpendingTheRollerKeepsTheCoat) {
    const auto& [firstCoat, spot, coat] = GetParam();
    const std::string layer = spot.substr(0, spot.find('/'));
    // The first coat is given as done, so the tap lays the second, which uses up 1010.
    killAfterFirstSave("given done " + firstCoat + "; given got 1010; open " + layer + "; select 1010", "tap " + spot);
    play("expect used 1010; expect done " + coat);
}

// The part before the first slash names the case, as a test's name can't hold a slash.
INSTANTIATE_TEST_SUITE_P(, SecondCoatTest,
                         testing::Values(SecondCoat{"2027", "PlanetInside/front/red", "2026"},
                                         SecondCoat{"2026", "Sign/front/mark", "2027"}),
                         [](const auto& info) { return info.param.spot.substr(0, info.param.spot.find('/')); });

TEST_F(FrontWallTest, TarosIntroductionLeavesInTheDarkAndEndsInTheTutorial) {
    enterRoom();
    // With the music off, bgm_game.mp3 at the end must have been started after this point.
    director().audio().stopMusic();
    ProgressManager::getInstance()->getCondition(ConditionType::OPENING_SEEN)->reset();

    // By the waits, Boy leaves between 11.3 and 11.7 seconds, and 2001 is done between 13.8 and
    // 14.2.
    play("tap HomeLayer/front/princess; expect sound nakuko_long.mp3; wait 11.3; expect top Boy");
    EXPECT_FALSE(Player::isInputFree());
    play("wait 0.4; expect top HomeLayer; wait 2.1; expect not done 2001");
    play("wait 0.4; expect done 2001; expect sound bgm_game.mp3");
    EXPECT_TRUE(GameManager::getInstance()->isTutorialLayer());
}

}  // namespace
