/*
 * Exercises the locks' input: what they remember between visits, when a right input opens them,
 * and what the two resets clear. The helpers open a lock by its layer name and leave by the back
 * button, so the input must outlive the layer. The exit door is tested through the footer's back
 * button, whose swings and studs are followed over time.
 */
#include "Classes/ObjectLayers/Locks/DoorDrawerInputBottom.h"
#include "Classes/ObjectLayers/Locks/DoorDrawerInputTop2.h"
#include "Classes/ObjectLayers/Locks/KingDrawerInputBottom.h"
#include "Classes/ObjectLayers/Locks/LampInput.h"
#include "Classes/Scenes/GameScene.h"
#include "Tests/Support/GameTest.h"

namespace {

class Locks : public GameTest {
protected:
    /// What the first button of a lock shows when the lock is opened, after that many taps on it.
    std::string visit(const std::string& lock, int taps = 0) {
        play("open " + lock);
        // Casting to a reference throws if the node is not a button, so the test fails at this
        // line and not on a null pointer later.
        auto& button = dynamic_cast<Button&>(requireNode(lock + "/front/1"));
        for (int i = 0; i < taps; ++i) player->tap(button);
        std::string shown = button.getTitleText();
        for (const Node* picture : button.getChildren()) {
            if (picture->isVisible()) shown += picture->getName();
        }
        play("tap GameScene/footer/back");
        return shown;
    }

    // The right bars are put straight into the lock's static list, so the lock finds them there
    // when it opens. The first visit must solve nothing; after the prerequisite, opening it again
    // must be enough. Type and name have to mean the same lock, as the bars go by the type and the
    // opening by the name.
    template <class Lock>
    void expectToWaitFor(const Callback& meetPrerequisite, const std::string& name, ConditionType solves) {
        SCOPED_TRACE(name);
        Lock::currentBarList = Lock::CORRECT_BAR_LIST;
        play("open " + name + "; wait 1; tap GameScene/footer/back; expect top HomeLayer");
        EXPECT_FALSE(isDone(solves));
        meetPrerequisite();
        play("open " + name + "; wait 0.4");
        EXPECT_TRUE(isDone(solves));
        // Lets this lock finish its opening before the next one is tried.
        play("settle");
    }
};

Callback usingUp(ItemType item) {
    // The item is looked up when the callback runs, not when it is made, so the use falls between
    // the two visits.
    return [item] { ItemManager::getInstance()->getItem(item)->use(); };
}

Callback completing(ConditionType condition) {
    return [condition] { complete(condition); };
}

TEST_F(Locks, RightInputWaitsForItsPrerequisiteAndThenOpensWithoutATap) {
    using enum ConditionType;
    enterRoom();
    expectToWaitFor<KingDrawerInputBottom>(usingUp(ItemType::SCOOP), "KingDrawerInputBottom",
                                           KING_DRAWER_BOTTOM_SOLVED);
    expectToWaitFor<LampInput>(usingUp(ItemType::WATERING_CAN), "LampInput", LAMP_SOLVED);
    expectToWaitFor<DoorDrawerInputBottom>(completing(SUITCASE_OPENED), "DoorDrawerInputBottom",
                                           DOOR_DRAWER_BOTTOM_SOLVED);
    expectToWaitFor<DoorDrawerInputTop2>(completing(SUITCASE_2_OPENED), "DoorDrawerInputTop2",
                                         DOOR_DRAWER_TOP_2_SOLVED);
}

TEST_F(Locks, ClearResetsTheSecondRoundsInputsAndNewGameResetsAll) {
    enterRoom();
    for (const std::string lock :
         {"LampInput", "WindowInput", "ClockInputTop", "SuitcaseInput", "KingDrawerInputTop", "KingDrawerInputBottom",
          "DoorDrawerInputTop", "DoorDrawerInputCenter", "DoorDrawerInputBottom", "SuitcaseInput2",
          "DoorDrawerInputTop2", "DoorDrawerInputCenter2"}) {
        SCOPED_TRACE(lock);
        const std::string start = visit(lock);
        const std::string changed = visit(lock, 1);
        // Without a visible change from the tap, the comparisons after the resets would pass
        // whatever the resets did.
        ASSERT_NE(changed, start);
        ProgressManager::getInstance()->resetGingerBread();
        // Second-round locks are the ones whose names end in 2. SuitcaseInput2 must be back at its
        // start here, while LampInput must still show the tap.
        EXPECT_EQ(visit(lock), lock.ends_with('2') ? start : changed);
        // Taps once more, so that a second-round lock, which has just been reset, again has
        // something for the full reset to clear.
        visit(lock, 1);
        ProgressManager::getInstance()->resetAllData();
        EXPECT_EQ(visit(lock), start);
    }
}

TEST_F(Locks, ExitDoorStartsTheBackButtonSwingingOnlyOnce) {
    enterRoom();
    play("open DoorInput; wait 1.2");
    const Node& back = requireNode("GameScene/footer/back");
    EXPECT_EQ(back.getRotation(), 91);
    // A second series, started now, would pull the button back to its first angle.
    play("tap GameScene/footer/back; wait 1; open DoorInput; wait 1.1");
    // About 3.3 seconds after the first opening the button still points where the second swing
    // left it. A series begun by the second visit would be only 1.1 seconds old and near its first
    // angle, 91.
    EXPECT_EQ(back.getRotation(), 271);
}

TEST_F(Locks, BackButtonIsLitWithAStudForEachSwingOfTheCodeAndPlainAtRest) {
    enterRoom();
    play("open DoorInput");
    const Node& back = requireNode("GameScene/footer/back");
    const auto litStuds = [&back] {
        const Node* lamp = back.getChildByName("lit");
        // A lamp that is missing and one that is hidden both count as no studs, since either way
        // the button looks plain.
        if (!lamp || !lamp->isVisible()) return 0;
        return static_cast<int>(
            std::ranges::count_if(lamp->getChildren(), [](const auto& stud) { return stud->isVisible(); }));
    };
    struct Moment {
        double seconds;                 // since the lock opened
        std::optional<float> rotation;  // none while it turns
        int studs;
    };
    // The fifth swing and the rest point the same way; only the studs tell them apart.
    const Moment cycle[] = {{0.3, 0, 0},   {1.2, 91, 1},  {2.7, 271, 2}, {4.2, 181, 3}, {5.7, 46, 4},
                            {7.2, 1, 5},   {8.7, 136, 6}, {9.7, {}, 0},  {10.2, 1, 0},  {13.3, 1, 0},
                            {14.7, 91, 1}, {20.2, 1, 5},  {23.2, 1, 0}};
    double now = 0;
    for (const auto& [seconds, rotation, studs] : cycle) {
        SCOPED_TRACE(seconds);
        // Only the difference is waited for: from 0.3 to 1.2 that is 0.9 seconds.
        play("wait " + std::to_string(seconds - now));
        now = seconds;
        if (rotation) {
            EXPECT_NEAR(back.getRotation(), *rotation, 0.01);
        }
        EXPECT_EQ(litStuds(), studs);
    }
}

TEST_F(Locks, ClosingALockIsSolvingIt) {
    enterRoom();
    play("open LampInput");
    auto* lock = dynamic_cast<LampInput*>(GameScene::current()->getTopLayer());
    ASSERT_NE(lock, nullptr);
    lock->close();
    // The lock stays on top for a while after it is solved: it must still be there at 0.9 seconds
    // and gone by 1.1.
    play("expect done 2022; expect sound correct.mp3; wait 0.9; expect top LampInput; wait 0.2; expect top HomeLayer");
}

}  // namespace
