/*
 * Puts the game's pop-up layers on screen in a running game and checks what they show, what they
 * remember and when taps get through. Most tests enter the room, add a layer and run script lines
 * through play, then read the nodes. The waits are part of the checks, as they mark when input is
 * blocked and when it comes back.
 */
#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Panels/FrameLayer.h"
#include "Classes/Panels/IndicatorLayer.h"
#include "Classes/Panels/KeyBoardLayer.h"
#include "Tests/Support/GameTest.h"

namespace {

namespace Messages = MessageConstants::FrameLayer;
using Popups = GameTest;
using enum FrameLayer::FrameType;

TEST_F(Popups, YesClosesTheFrameWhileAHandledNoLeavesItOpen) {
    enterRoom();
    std::string answers;
    auto* frame = FrameLayer::createWithText(TWO_BUTTONS, Messages::EN_NEW_GAME, FrameLayer::fileName::WARNING);
    frame->setTouchEvent([&] { answers += 'Y'; });
    frame->setTouchEventNo([&] { answers += 'N'; });
    play("settle; tap FrameLayer/frame/No");
    // This tap follows the first with no wait and must not count, so a single N is recorded. After
    // the one-second wait No answers again and Yes closes the frame, which makes NNY.
    player->tap(requireNode("FrameLayer/frame/No").getScreenBox().centre());
    EXPECT_EQ(answers, "N");
    play("wait 1; tap FrameLayer/frame/No; tap FrameLayer/frame/Yes; settle; expect not visible FrameLayer/frame");
    EXPECT_EQ(answers, "NNY");
}

TEST_F(Popups, AOneButtonFrameSaysOkAndShrinksAMessageWiderThanTheScreen) {
    enterRoom();
    auto* frame = FrameLayer::createWithText(ONE_BUTTON, Messages::EN_ITEM_MAX, "");
    play("settle; expect text FrameLayer/frame/Yes OK");
    play("expect not visible FrameLayer/frame/No; expect not visible FrameLayer/frame/close");
    frame->setMessage(std::string(36, 'W'));
    EXPECT_LT(requireNode("FrameLayer/frame/text").getScreenBox().size.width, 640);
}

TEST_F(Popups, AtLanguageNineAPictureCarriesTheMessage) {
    // Set before the restart, so that the relaunched game starts in this language.
    platform.language = Language::JAPANESE;
    restart();
    enterRoom();
    auto* frame = FrameLayer::createWithText(TWO_BUTTONS, Messages::NOT_HINT_MOVIE, "");
    play("settle; expect visible FrameLayer/frame/movie");
    frame->setMessage(Messages::NEW_GAME);
    play("expect visible FrameLayer/frame/restart; expect not visible FrameLayer/frame/movie");
    play("expect visible FrameLayer/frame/Yes/image; expect not visible FrameLayer/frame/Yes/hint");
    EXPECT_EQ(textOf(requireNode("FrameLayer/frame/text")), "");
    EXPECT_EQ(textOf(requireNode("FrameLayer/frame/Yes")), "");

    // No picture stands for this message, so the frame has to fall back to showing it as text.
    const std::string unpictured = "結果を見ずに先に進みますか？";
    FrameLayer::createWithText(TWO_BUTTONS, unpictured, "");
    play("settle");
    EXPECT_EQ(textOf(requireNode("FrameLayer/frame/text")), unpictured);
}

TEST_F(Popups, ThePicturePopupIsRememberedAndCloses) {
    play("open LineAt");
    EXPECT_TRUE(DataManager::getInstance()->isShowLineAt());
    play("settle; tap LineAt/frame/image; tap LineAt/frame/close; settle");
    EXPECT_EQ(findNode("LineAt/frame"), nullptr);
}

TEST_F(Popups, TheKeypadForgetsOnlyAFullWrongCodeAndFreesTheScreen) {
    enterRoom();
    // Six digits are the most it holds, so the last 7 of 2849367 is dropped and 284936 survives
    // OK. 284930 is full but wrong and is cleared. In the last case the first back finds nothing
    // to delete, the second takes the 3, and the short 12 is kept.
    const struct {
        std::string keys;
        std::string kept;
    } cases[] = {{"2849367", "284936"}, {"284930", ""}, {"<123<", "12"}};
    for (const auto& [keys, kept] : cases) {
        auto* keypad = KeyBoardLayer::create();
        currentLayer()->addChild(keypad);
        keypad->show();
        play("settle");
        for (const char key : keys) player->tap("KeyBoardLayer/key/" + (key == '<' ? "back" : std::string{key}));
        play("tap KeyBoardLayer/key/ok; wait 1.1; tap GameScene/footer/left; settle");
        EXPECT_EQ(keypad->getCode(), kept) << keys;
    }
}

TEST_F(Popups, TheTelevisionKeepsTapsFromTheRoomAndRefreshesItBeforeItGoes) {
    enterRoom();
    play("open TvAction");
    // Using the needle changes the game's state but not the room as drawn, so the balloon stays
    // until the television refreshes the room, just before it goes.
    ItemManager::getInstance()->getItem(ItemType::NEEDLE)->use();
    const Node& balloon = requireNode("HomeLayer/left/balloon");
    play("wait 3.9");
    EXPECT_FALSE(Player::isInputFree());
    EXPECT_TRUE(balloon.isVisible());
    play("wait 0.2");
    EXPECT_FALSE(balloon.isVisible());
    play("wait 1");
    EXPECT_TRUE(Player::isInputFree());
    EXPECT_EQ(findNode("TvAction/tv"), nullptr);
}

TEST_F(Popups, TheIndicatorBlocksInputOnlyWhileItRuns) {
    enterRoom();
    auto* indicator = IndicatorLayer::create();
    currentLayer()->addChild(indicator);
    indicator->startAnimation();
    play("wait 0.2");
    EXPECT_FALSE(Player::isInputFree());
    indicator->stopAnimation();
    // Input is back as soon as the indicator stops, while the layer itself is still fading out.
    play("tap GameScene/footer/left; wait 0.6");
    EXPECT_EQ(indicator->getOpacity(), TRANSPARENT);
}

TEST_F(Popups, TheIndicatorsEmberBeatsUntilItStops) {
    enterRoom();
    auto* indicator = IndicatorLayer::create();
    currentLayer()->addChild(indicator);
    Node* ember = nullptr;
    for (Node* child : indicator->getChildren()) {
        if (dynamic_cast<DrawNode*>(child)) ember = child;
    }
    ASSERT_NE(ember, nullptr);
    EXPECT_EQ(ember->getScaleX(), 0);

    indicator->startAnimation();
    indicator->animationLoop();
    play("wait 1.2");
    EXPECT_GT(ember->getScaleX(), 0.2f);
    indicator->stopAnimation();
    play("wait 1");
    EXPECT_EQ(ember->getScaleX(), 0);
    // Looks again a second later, since a beat left scheduled after the stop would scale the ember
    // up once more.
    play("wait 1");
    EXPECT_EQ(ember->getScaleX(), 0);
}

}  // namespace
