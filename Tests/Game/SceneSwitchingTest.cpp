/*
 * Checks screen transitions and input blocking against time: a script waits a set number of
 * seconds, then a test reads screenshot pixels, the current screen or whether input is free. Waits
 * within a test add up and are placed just before or after an expected change, so a changed
 * duration in the game means changed waits here. Apart from the title test, each test first enters
 * the room, so that the game screen is up.
 */
#include "Classes/Manager/Animator.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Panels/ItemViewLayer.h"
#include "Tests/Support/GameTest.h"

namespace {

using SceneSwitching = GameTest;
using SceneType = SceneManager::SceneType;
constexpr Color IRIS{182, 52, 54};

// Paired with the pixel at 5, 5: the iris closes inwards, so the corner is covered first and
// cleared last, the centre the other way round.
Color centreOf(const Image& shot) {
    return shot.at(shot.width / 2, shot.height / 2);
}

TEST_F(SceneSwitching, IrisClosesFromTheCornersAndOpensOverTheNextScreen) {
    enterRoom();
    SceneManager::getInstance()->sceneWithClipping(SceneType::CREDIT, 1);
    play("wait 0.5");
    const Image halfClosed = player->screenshot();
    EXPECT_EQ(halfClosed.at(5, 5), IRIS);
    EXPECT_NE(centreOf(halfClosed), IRIS);

    play("wait 1; expect screen GameScene");
    EXPECT_EQ(centreOf(player->screenshot()), IRIS);
    play("wait 1.6; expect screen CreditScene");
    EXPECT_NE(player->screenshot().at(5, 5), IRIS);
}

TEST_F(SceneSwitching, IrisAskedToCloseAndOpenCoversAtOnceAndOpensAfterTheWait) {
    enterRoom();
    // With 1 given, the iris stays shut for 1 + 1 = 2 s and opens in about one more: still shut at
    // 1.95 s, half open at 2.5 s, clear at 3.1 s.
    Animator::getInstance()->clipping(/*open=*/true, /*close=*/true, 1, currentLayer());
    play("wait 0.05");
    EXPECT_EQ(centreOf(player->screenshot()), IRIS);
    play("wait 1.9");
    EXPECT_EQ(centreOf(player->screenshot()), IRIS) << "shut for the given time and a second more";
    play("wait 0.55");
    const Image halfOpen = player->screenshot();
    EXPECT_NE(centreOf(halfOpen), IRIS);
    EXPECT_EQ(halfOpen.at(5, 5), IRIS);
    play("wait 0.6");
    EXPECT_NE(player->screenshot().at(5, 5), IRIS);
    EXPECT_TRUE(Player::isInputFree());
}

TEST_F(SceneSwitching, DipIsBlackAndBlockedWhenItsCallbackRuns) {
    enterRoom();
    int calls = 0;
    SceneManager::getInstance()->fade([&] { ++calls; });
    play("wait 1.45");
    EXPECT_EQ(calls, 0);
    play("wait 0.1");
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(player->screenshot().pixels, testing::Each(Color::BLACK));
    EXPECT_FALSE(Player::isInputFree());
    play("wait 1.5");
    EXPECT_NE(centreOf(player->screenshot()), Color::BLACK);
    EXPECT_TRUE(Player::isInputFree());
}

TEST_F(SceneSwitching, SecondDipHasItsOwnBlackAndCallsBackOnItsOwnTime) {
    enterRoom();
    std::vector<double> calls;
    const auto note = [&] { calls.push_back(director().getTime()); };
    const double start = director().getTime();
    SceneManager::getInstance()->fade(note);
    play("wait 1");
    SceneManager::getInstance()->fade(note);
    play("wait 1.5");
    // 2.5 s after the first dip began, the second, begun at 1 s, is at its darkest. One black
    // shared by both would already be lightening.
    EXPECT_THAT(player->screenshot().pixels, testing::Each(Color::BLACK)) << "while the first dip lightens";
    play("wait 1.6");
    ASSERT_THAT(calls, testing::SizeIs(2));
    EXPECT_NEAR(calls[0] - start, 1.5, Player::FRAME);
    EXPECT_NEAR(calls[1] - start, 2.5, Player::FRAME);
    EXPECT_NE(centreOf(player->screenshot()), Color::BLACK);
    EXPECT_TRUE(Player::isInputFree());
}

TEST_F(SceneSwitching, FadeIsWhiteHalfwayAndDeliversNoTouches) {
    enterRoom();
    SceneManager::getInstance()->sceneWithFade(SceneType::CREDIT, 2);
    play("wait 1");
    EXPECT_EQ(centreOf(player->screenshot()), Color::WHITE);
    EXPECT_THAT(director().touches().getCandidates(), testing::IsEmpty());
}

TEST_F(SceneSwitching, UndefinedScreenIsReportedAndChangesNothing) {
    enterRoom();
    SceneManager::getInstance()->sceneWithFade(SceneType{9});
    play("wait 0.1; expect screen GameScene; expect top HomeLayer");
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre(testing::HasSubstr("function:scene line:61")));
}

TEST_F(SceneSwitching, BlockerLeftOnAnEarlierScreenDoesNotStopTheNextBlock) {
    enterRoom();
    GameManager::getInstance()->beginIgnoringInteractionEvents(5);
    play("open GameScene; settle");
    // Were the 5 s blocker of the replaced screen still counted as present, this call could add
    // nothing and input would stay free.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    EXPECT_FALSE(Player::isInputFree());
}

TEST_F(SceneSwitching, ItemViewFlagHoldsWhileAnyCloseUpIsLeft) {
    enterRoom();
    GameManager* game = GameManager::getInstance();
    auto* leaving = ItemViewLayer::createWithItemType(ItemType::KEY);
    auto* arriving = ItemViewLayer::createWithItemType(ItemType::NEEDLE);
    currentLayer()->addChild(leaving);
    currentLayer()->addChild(arriving);
    // A flag cleared by whichever close-up goes first would turn false here, although the other is
    // still there.
    leaving->removeFromParent();
    play("wait 0.1");
    EXPECT_TRUE(game->isItemViewLayer());
    arriving->removeFromParent();
    play("wait 0.1");
    EXPECT_FALSE(game->isItemViewLayer());
}

TEST_F(SceneSwitching, GameScreenServicesDoNothingElsewhereButTheTutorialShows) {
    play("wait 1; expect screen TitleScene");
    GameManager* game = GameManager::getInstance();
    // Neither this call nor the next has an expectation of its own: on the title they only have to
    // return.
    game->hiddenButtons(1);
    game->setGameSceneTouchEnabled(false);
    game->showTutorialLayer();
    play("wait 3.5; expect visible TutorialLayer/skip");
    EXPECT_EQ(classNameOf(findNode("TutorialLayer")->getParent()->getParent()), "TitleScene");
}

TEST_F(SceneSwitching, SharedBlockEndsWithTheEarlierTimeButSeparateBlocksGoOn) {
    enterRoom();
    GameManager* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(3);
    game->beginIgnoringInteractionEvents(1);
    play("wait 1.05");
    EXPECT_TRUE(Player::isInputFree());
    game->createTouchBlockLayer(3);
    // This wait ends at 3.55 s. The first block's 3 s ran out in between, at 3.0 s; the separate
    // layer, made at 1.05 s, lasts until 4.05 s and must not go with it.
    play("wait 2.5");
    EXPECT_FALSE(Player::isInputFree());
}

}  // namespace
