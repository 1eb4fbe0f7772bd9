#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Manager/SoundManager.h"
#include "Tests/Support/GameTest.h"

namespace {

// What a layer or a screen starts must end well when the layer or the screen goes first.
using Leaving = GameTest;
using SceneType = SceneManager::SceneType;

TEST_F(Leaving, ABlockEndsOnTimeWhenItsLayerIsClosedFirst) {
    play("open Sandwich; settle");
    // A second finger rests on the back button while the first picks the spanner up, which blocks input.
    player->press(requireNode("GameScene/footer/back").getScreenBox().centre(), 1);
    play("tap Sandwich/front/item");
    player->release(1);
    play("expect top HomeLayer; wait 0.3");
    EXPECT_TRUE(Player::isInputFree());
}

TEST_F(Leaving, TheTutorialMayEndOnAnotherScreen) {
    enterRoom();
    GameManager::getInstance()->showTutorialLayer();
    SceneManager::getInstance()->sceneWithFade(SceneType::TITLE);
    play("wait 0.5; expect screen TitleScene");
    EXPECT_FALSE(GameManager::getInstance()->isTutorialLayer());
}

TEST_F(Leaving, TheRoomsMusicFadesOutUnderTheClearScreenBeforeItsOwnStarts) {
    enterRoom();
    ASSERT_TRUE(director().audio().isMusicPlaying());
    SceneManager::getInstance()->sceneWithFade(SceneType::CLEAR);
    play("wait 1.2; expect screen ClearScene");
    EXPECT_FALSE(director().audio().isMusicPlaying());
    play("wait 1");
    EXPECT_TRUE(director().audio().isMusicPlaying());
    EXPECT_EQ(director().audio().getMusicName(), SoundManager::fileName::BGM_STAGE_CLEAR);
}

}  // namespace
