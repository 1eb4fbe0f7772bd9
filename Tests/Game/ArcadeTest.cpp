/*
 * Drives mini-game layers and the slingshot through a running game, and compares what a player
 * would see with worked-out numbers. The Arcade tests open layers by script with play and look
 * their nodes up by path. The Slingshot fixture builds its own gauge, arrow and ball, hands them
 * to the PowerManager singleton and calls its touch methods directly. A drag then shows in three
 * places: the gauge's cover, the arrow, and the velocity of the ball's body.
 */
#include "Classes/Manager/PowerManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/MiniGames/CoinInsertLayer.h"
#include "Classes/MiniGames/GameAdLayer.h"
#include "Classes/MiniGames/GameMachineLayer.h"
#include "Classes/MiniGames/PowerGauge.h"
#include "Classes/Scenes/GameScene.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Tests/Support/GameTest.h"

namespace {

using Arcade = GameTest;

// The cover is the gauge's first child. It hides the part that is not filled, so its vertical
// scale tells the power.
const Node& coverOf(const PowerGauge& gauge) {
    return *gauge.getChildren().front();
}

// The cover's scale is 1 - power / 100 and stops at 0: 37 leaves 0.63, 250 leaves 0 just as 100
// does, and -10 gives 1.1, as nothing holds it at 1.
TEST_F(Arcade, GaugeFillsFromTheBottomAndIsFullFromAHundred) {
    enterRoom();
    RefPtr<PowerGauge> gauge = PowerGauge::create();
    currentLayer()->addChild(gauge);
    struct Case {
        int power;
        float coverScale;
    };
    // PowerManager never passes a negative power; the cover then overhangs the bar.
    for (const Case& c : {Case{0, 1}, Case{37, 0.63f}, Case{100, 0}, Case{250, 0}, Case{-10, 1.1f}}) {
        gauge->setPower(c.power);
        EXPECT_FLOAT_EQ(coverOf(*gauge).getScaleY(), c.coverScale) << "power " << c.power;
    }
    gauge->setPower(37);
    const Rect bar = gauge->getScreenBox();
    const Rect cover = coverOf(*gauge).getScreenBox();
    // At 37 the lower 37% of the bar is free, so the cover has to begin above a third of the
    // height. A cover that shrank towards the bottom would keep its lower edge at the bar's.
    EXPECT_GT(cover.bottom(), bar.bottom() + bar.size.height / 3) << "the filled part is at the bottom";
    // The cover's top edge lies 5 units below the bar's, measured before the gauge's own scale,
    // hence the factor.
    EXPECT_NEAR(bar.top() - cover.top(), 5 * gauge->getScaleX(), 0.01);
}

TEST_F(Arcade, PlayAgainPanelAsksInTheDefaultFontAndStaysWhenTapped) {
    enterRoom();
    // A quarter of a second in, the panel is still fading, so its opacity lies strictly between
    // the two ends.
    play("open GameAdLayer; wait 0.25");
    auto& question = dynamic_cast<Text&>(requireNode("GameAdLayer/display/label"));
    EXPECT_EQ(question.getString(), "Do you play again?");
    EXPECT_EQ(question.getFont().file, "");
    EXPECT_GT(requireNode("GameAdLayer/display").getOpacity(), TRANSPARENT);
    EXPECT_LT(requireNode("GameAdLayer/display").getOpacity(), OPAQUE);
    play("wait 0.5; tap 320 568; tap 320 100; wait 1; expect visible GameAdLayer/display/label");
}

TEST_F(Arcade, PlayAgainPanelKeepsItsOwnTextInJapanese) {
    // Set on the platform before the restart, so that the new game starts in this language.
    platform.language = Language::JAPANESE;
    restart();
    enterRoom();
    play("open GameAdLayer; wait 1");
    const auto& question = dynamic_cast<const Text&>(requireNode("GameAdLayer/display/label"));
    EXPECT_NE(question.getString(), "Do you play again?");
}

TEST_F(Arcade, CabinetIsAnEmptyAreaThatTheBackButtonLeaves) {
    enterRoom();
    play("open GameMachineLayer; expect top GameMachineLayer");
    auto* cabinet = dynamic_cast<GameMachineLayer*>(GameScene::current()->getTopLayer());
    ASSERT_NE(cabinet, nullptr);
    EXPECT_THAT(cabinet->getChildren(), testing::IsEmpty());
    cabinet->localize();
    play("tap GameScene/footer/back; settle; expect top HomeLayer");
}

TEST_F(Arcade, CoinSlotZoomsInFromTheCabinetAndClosesItselfASecondLater) {
    enterRoom();
    play("open CoinInsertLayer");
    const Node& slot = requireNode("CoinInsertLayer/front");
    // The zoom has only begun here; 0.2 seconds later the slot has its full size in the centre of
    // the area.
    EXPECT_LT(slot.getScaleX(), 0.5f);
    play("wait 0.2");
    EXPECT_EQ(slot.getScaleX(), 1);
    EXPECT_EQ(slot.getPosition(), ObjectLayer::AREA.centre());

    auto* coinSlot = dynamic_cast<CoinInsertLayer*>(GameScene::current()->getTopLayer());
    ASSERT_NE(coinSlot, nullptr);
    coinSlot->runAnimation(ItemType::KEY);
    // The close is delayed: after 0.9 seconds the layer is still on top, after 1.1 it is gone.
    coinSlot->close();
    play("wait 0.9; expect top CoinInsertLayer; wait 0.2; expect top HomeLayer");
}

/// A host for the slingshot: the gauge and the arrow on a layer, and a ball on it to throw.
class Slingshot : public GameTest {
protected:
    // The gauge is created before the arrow, as gauge() and arrow() find them as the host's
    // children 0 and 1. The ball needs a body, because a throw is read from that body's velocity.
    void SetUp() override {
        enterRoom();
        currentLayer()->addChild(host);
        sling->createPowerGauge(host);
        sling->createArrow(host);
        ball->setPhysicsBody(PhysicsBody::create({.shape = CircleShape{10}, .dynamic = true}));
        currentLayer()->addChild(ball);
        sling->setBall(ball);
    }
    // A throw leaves input ignored, so each test gives it back at its end.
    void TearDown() override { GameManager::getInstance()->endIgnoringInteractionEvents(); }

    void drag(Vec2 by) {
        const Vec2 start{300, 500};
        sling->touch(start);
        sling->touchMoved(start + by);
        sling->touchEnded(start + by);
    }
    Vec2 thrownAt() const { return ball->getPhysicsBody()->getVelocity(); }
    const Node& gauge() const { return *host->getChildren().at(0); }
    const Node& arrow() const { return *host->getChildren().at(1); }
    float coverScale() const { return gauge().getChildren().front()->getScaleY(); }

    PowerManager* sling = PowerManager::getInstance();
    RefPtr<Layer> host = Layer::create();
    RefPtr<Node> ball = Node::create();
};

// The power fits a third of |x| + |y|, cut to a whole number: 60 and 61 both give 20, which is too
// little, while 63 gives 21 and throws. The ball flies against the drag at five times its length,
// so (33, -30) becomes (-165, 150).
TEST_F(Slingshot, DragOfTwentyPowerOrLessIsNoThrow) {
    for (const Vec2 by : {Vec2{30, -30}, Vec2{31, -30}}) {
        drag(by);

        EXPECT_EQ(thrownAt(), Vec2{}) << by.x;
        EXPECT_EQ(coverScale(), 1);
        EXPECT_FALSE(arrow().isVisible());
    }
    drag({33, -30});
    EXPECT_EQ(thrownAt(), (Vec2{-165, 150}));
    EXPECT_FALSE(Player::isInputFree());
}

TEST_F(Slingshot, StrongDragIsHeldToTheTopSpeedAndEased) {
    // Five times this drag would be 2000, above the top speed. The power, 133, is past 100, so
    // nothing of the cover is left.
    drag({0, -400});
    EXPECT_EQ(thrownAt(), (Vec2{0, 1350}));
    EXPECT_EQ(coverScale(), 0);
}

TEST_F(Slingshot, ArrowPointsTheWayTheBallWillFlyAndGrowsWithThePower) {
    sling->touch({300, 500});
    sling->touchMoved({333, 470});
    // Pulled down and to the right, the ball flies up and to the left.
    EXPECT_TRUE(arrow().isVisible());
    // The flight is up and to the left, 180 - 42.3 = 137.7 degrees anticlockwise from the right.
    // The sign is negative because rotation counts clockwise.
    EXPECT_NEAR(arrow().getRotation(), -(180 - std::atan(30.0 / 33) * 180 / std::numbers::pi), 0.01);
    // (33 + 30) / 3 is power 21, which scales the arrow to 0.21 and leaves 0.79 of the gauge
    // covered. The pull down to y 203 further on gives 297 / 3 = 99.
    EXPECT_FLOAT_EQ(arrow().getScaleX(), 0.21f);
    EXPECT_FLOAT_EQ(coverScale(), 0.79f);
    sling->touchMoved({300, 203});
    EXPECT_FLOAT_EQ(arrow().getScaleX(), 0.99f);
    sling->touchMoved({300, 100});
    EXPECT_FLOAT_EQ(arrow().getScaleX(), 0.99f) << "from power 100 on, the arrow keeps its last size";
}

TEST_F(Slingshot, DragsAfterAThrowChangeNothingUntilItIsCancelled) {
    drag({0, -200});
    const Vec2 thrown = thrownAt();
    drag({200, 0});
    EXPECT_EQ(thrownAt(), thrown);
    // The first throw holds until it is cancelled, so the sideways drag that was ignored above
    // counts now.
    sling->cancelThrow();
    drag({200, 0});
    EXPECT_NE(thrownAt(), thrown);
}

TEST_F(Slingshot, ThrowWithoutABallIsReportedAndLeavesInputFree) {
    // At power 66 the drag is strong enough, so it is the missing ball that stops the throw, and
    // the gauge goes back to empty.
    sling->setBall(nullptr);
    drag({0, -200});
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre(testing::HasSubstr("no ball")));
    EXPECT_EQ(coverScale(), 1);
    play("settle");
}

using BareSlingshot = GameTest;

// The tap ends where it began, so it has no power and reports nothing. The single error expected
// comes from setBallPosition.
TEST_F(BareSlingshot, TapOnAHostWithoutGaugeArrowOrBallIsNoThrow) {
    enterRoom();
    PowerManager* sling = PowerManager::getInstance();
    sling->touch({300, 500});
    sling->touchEnded({300, 500});
    sling->setBallPosition({-10, 2000});
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre(testing::HasSubstr("no ball to place")));
    play("settle");
}

}  // namespace
