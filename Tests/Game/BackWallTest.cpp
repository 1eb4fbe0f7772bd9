/*
 * Checks the puzzles of the back wall in two ways: by killing the game in the middle of a trade,
 * and by timing what closes or moves by itself. RecordingFiles copies the save folder whenever a
 * file is renamed into place, and checkEveryKill starts a new game from each copy made during the
 * trade. A copy counts only if the item paid is used up in it, and there the outcome of the trade
 * must be found as well. The other tests step the clock with wait and look at the top layer or at
 * the bubbles.
 */
#include <list>

#include "Classes/Manager/SceneManager.h"
#include "Classes/ObjectLayers/BackWall/Pot.h"
#include "Classes/ObjectLayers/BackWall/PotView.h"
#include "Classes/ObjectLayers/BackWall/PotViewAx.h"
#include "Classes/ObjectLayers/BackWall/Rabbit.h"
#include "Classes/Scenes/GameScene.h"
#include "Tests/Support/GameTest.h"

namespace {

/// Keeps a copy of the save folder after every write: what a kill at that moment would leave behind.
struct RecordingFiles : FileSystem {
    // The copy is taken after the real rename, so it holds the new file. A failed rename leaves no
    // snapshot.
    bool rename(const Path& from, const Path& to) override {
        if (!FileSystem::rename(from, to)) return false;
        std::filesystem::copy(to.parent_path(), snapshots.emplace_back().path());
        return true;
    }

    // A list keeps its elements in place as it grows, so earlier snapshots are not moved when one
    // is added.
    std::list<TemporaryDirectory> snapshots;
};

class BackWallTest : public GameTest {
protected:
    /// Plays `trade`, then relaunches from each save that it wrote and runs `check` on those in which `price` is gone.
    void checkEveryKill(const std::string& approach, const std::string& trade, ItemType price, const Callback& check) {
        const auto files = std::make_shared<RecordingFiles>();
        platform.files = files;
        restart();
        play("given done 2001; " + approach);
        // Forgets the saves made on the way to the trade, as only those of the trade itself are to
        // be tried.
        files->snapshots.clear();
        play(trade);

        // The relaunched games may save too, and that must not add snapshots while the loop walks
        // through them.
        platform.files = std::make_shared<FileSystem>();
        int checked = 0;
        for (const TemporaryDirectory& snapshot : files->snapshots) {
            platform.writableDirectory = snapshot.path();
            restart();
            play("open GameScene");
            // Killed before the price was spent, the player still has it, so there is nothing to
            // make good.
            if (!isUsed(price)) continue;
            check();
            ++checked;
        }
        // The last game still runs in a snapshot's folder, so it ends before the snapshots are
        // dropped.
        player.reset();
        // Without this, the test would pass even if the price was spent in no snapshot and check
        // never ran.
        EXPECT_GT(checked, 0);
    }

    /// Opens a view, has it close itself, and checks when it has gone.
    template <class View>
    void closeAndExpectTheRoomAfter(const std::string& name, float seconds) {
        SCOPED_TRACE(name);
        play("open " + name);
        // The checks fall 0.1 seconds before and after the delay: for 1.2, the view is still there
        // at 1.1 and gone at 1.3.
        dynamic_cast<View&>(*GameScene::current()->getTopLayer()).close();
        play("wait " + Tarn::Common::to_string(seconds - 0.1f) +
             "; expect not top HomeLayer; wait 0.2; expect top HomeLayer");
    }

    /// The pictures of the bubbles that are in the air over a close-up.
    static std::string bubblesOver(const std::string& scene) {
        // The names are strung together, so two bubbles in the air at once give a text that equals
        // no single picture's name.
        std::string pictures;
        for (Node* child : requireNode(scene).getParent()->getChildren()) {
            const auto* bubble = dynamic_cast<ImageView*>(child);
            if (bubble && isSeen(*bubble)) pictures += bubble->getTextureName();
        }
        return pictures;
    }
};

TEST_F(BackWallTest, AKillWhileFeedingTheRabbitStillYieldsTheBatteryPack) {
    // 1003 is the price. Wherever it is gone, 1023 must be held, and 1002, which the player was
    // given at the start, must not.
    checkEveryKill("given got 1002; given got 1003; open Rabbit; settle; select 1003", "tap Rabbit/front/obj; wait 4",
                   ItemType::CARROT, [this] { play("expect held 1023; expect not held 1001; expect not held 1002"); });
}

TEST_F(BackWallTest, AKillWhileFeedingTheRabbitStillYieldsItsBook) {
    checkEveryKill("given done 2002; given got 1030; open Rabbit; settle; select 1030", "tap Rabbit/front/obj; wait 4",
                   ItemType::CARROT_2, [this] { play("expect got 1108"); });
}

TEST_F(BackWallTest, AKillWhileWrenDrinksLeavesHerAwake) {
    checkEveryKill("given got 1017; open GirlSand; settle; select 1017", "tap GirlSand/front/girl",
                   ItemType::ENERGY_DRINK, [this] { play("expect done 2024"); });
}

TEST_F(BackWallTest, TheUncorkedCraterBlowsOneBubbleAtATimeInOrder) {
    play("given got 1006; open RabbitView; settle; tap RabbitView/front/obj; tap RabbitViewCork/front/obj; wait 3");
    EXPECT_EQ(bubblesOver("RabbitViewCork"), "");

    play("select 1006; tap RabbitViewCork/front/obj; wait 1.7; expect used 1006");
    // Looked at every 2 seconds, a round is four pictures and a pause, so the first comes again
    // after 10 seconds.
    for (const char* picture : {"_1.png", "_2.png", "_3.png", "_4.png", "", "_1.png"}) {
        play("wait 2");
        EXPECT_EQ(bubblesOver("RabbitViewCork"), picture);
    }

    play("tap GameScene/footer/back; tap RabbitView/front/rabbit; tap GameScene/footer/back; wait 1");
    EXPECT_EQ(bubblesOver("RabbitView"), "_1.png") << "coming back a second time must not start a second stream";
    play("tap RabbitView/front/obj; wait 1; expect not visible RabbitViewCork/front/obj");
    EXPECT_EQ(bubblesOver("RabbitViewCork"), "_1.png");
}

TEST_F(BackWallTest, TheViewsOfThePotAndTheRabbitThatCloseThemselvesLeaveAfterTheirOwnDelays) {
    enterRoom();
    closeAndExpectTheRoomAfter<PotView>("PotView", 1);
    closeAndExpectTheRoomAfter<Pot>("Pot", 1.2f);
    closeAndExpectTheRoomAfter<Rabbit>("Rabbit", 1.2f);
    // Unlike the three above, this view stays on top for at least two seconds after close().
    play("open PotViewAx");
    dynamic_cast<PotViewAx&>(*GameScene::current()->getTopLayer()).close();
    play("wait 2; expect top PotViewAx");
}

TEST_F(BackWallTest, TheAngrySnakeHoldsThePlayerWithABlockerOfItsOwnAndTheRabbitWithTheSharedOne) {
    for (const auto& [toy, sharesBlocker] : {std::pair{"Pot", false}, std::pair{"Rabbit", true}}) {
        SCOPED_TRACE(toy);
        restart();
        enterRoom();
        play(std::string("open ") + toy + "; wait 1.3; tap " + toy + "/front/obj; expect visible " + toy +
             "/front/angry");
        // The shared blocker is a child of the current layer under this name, so looking it up
        // tells which kind is in use.
        EXPECT_EQ(currentLayer()->getChildByName("touchblocklayer") != nullptr, sharesBlocker);
        play("settle; expect top HomeLayer");
    }
}

}  // namespace
