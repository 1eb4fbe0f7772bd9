#include <deque>

#include "Classes/Manager/SoundManager.h"
#include "Classes/MiniGames/GameLayer.h"
#include "Classes/Scenes/GameScene.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Tests/Support/GameTest.h"

namespace {

using testing::HasSubstr;
using fileName = SoundManager::fileName;

constexpr double LONGEST_PLAY = 600;
constexpr float MIDDLE = 320;
/// Where a finger rests on the play field, clear of the header and the footer.
constexpr float FIELD_Y = 600;

std::string idOf(ConditionType condition) {
    return std::to_string(static_cast<int>(condition));
}

Node& node(const std::string& path) {
    return requireNode(path);
}

Vec2 screenPositionOf(const std::string& path) {
    const Node& target = node(path);
    return target.getParent()->getTransformToScreen().apply(target.getPosition());
}

/// Plays the mini-games on their real physics, as a person would: by touches alone, looking at the screen to decide
/// where to touch next.
class MiniGames : public GameTest {
protected:
    struct Game {
        std::string name;
        ConditionType clears;
        const char* music;
    };
    static inline const Game PADDLE{"FirstGameLayer", ConditionType::PADDLE_GAME_CLEARED, fileName::BGM_MINI_GAME_1};
    static inline const Game TRAMPOLINE{"SecondGameLayer", ConditionType::TRAMPOLINE_GAME_CLEARED,
                                        fileName::BGM_MINI_GAME_2};

    void openGame(const Game& game) {
        play("open " + game.name + "; wait 1");
        EXPECT_EQ(director().audio().getMusicName(), game.music);
    }

    /// From the title through the tutorial's pages to the start of the play.
    void startGame(const Game& game) {
        openGame(game);
        play("tap " + game.name + "/start; settle");
        const bool isPaddleGame = &game == &PADDLE;
        if (!isPaddleGame) play("wait 8.5");
        for (int page = 0; page < (isPaddleGame ? 2 : 4); ++page) play("wait 1.6; tap " + game.name + "/black");
    }

    /// Steps frame by frame, with a move before each, for as long as `goesOn` holds.
    void playWhile(const std::function<bool()>& goesOn, const std::function<void()>& move) {
        for (double played = 0; goesOn(); played += Player::FRAME) {
            ASSERT_LT(played, LONGEST_PLAY) << "the game is stuck";
            move();
            player->step();
        }
        lift();
    }
    void playUntilCleared(const std::function<void()>& move) {
        playWhile([] { return topLayerName() == "GameLayer"; }, move);
    }

    /// Keeps the paddle under the ball, a little to its outer side, so that the ball strikes the paddle's inner
    /// slope and flies across the middle, away from where the enemy has gone to wait for it.
    void batPaddle() {
        constexpr float OUTSIDE = 40;
        holdPaddleBeside(screenPositionOf("FirstGameLayer/ball").x < MIDDLE ? -OUTSIDE : OUTSIDE);
    }
    /// Keeps the paddle that far to the right of the ball, and serves whenever the ball waits to be served.
    void holdPaddleBeside(float offset) {
        if (!Player::isInputFree()) return lift();
        if (isSeen(node("FirstGameLayer/message"))) {
            lift();
            return player->tap(Vec2{MIDDLE, FIELD_Y});
        }
        // Only touches low on the screen, and not too far out, move the paddle.
        touch({std::clamp(screenPositionOf("FirstGameLayer/ball").x + offset, 125.0f, 515.0f), 300});
    }

    /// Holds the half of the screen on the side of the nearest thing still in the sky, and lets go under it.
    void steerBoy() {
        const float boy = screenPositionOf("SecondGameLayer/me").x;
        std::optional<float> nearest;
        for (const std::string sky : {"2", "3", "4"}) {
            for (const std::string holder : {"1", "2"}) {
                const std::string path = "SecondGameLayer/" + sky + "/" + holder + "/obj";
                const Node* thing = findNode(path);
                if (!thing || !isSeen(*thing) || !isSeen(node("SecondGameLayer/" + sky))) continue;
                const float x = screenPositionOf(path).x;
                if (!nearest || std::abs(x - boy) < std::abs(*nearest - boy)) nearest = x;
            }
        }
        if (!Player::isInputFree() || !nearest || std::abs(*nearest - boy) < 10) return lift();
        touch({*nearest < boy ? 100.0f : 540.0f, FIELD_Y});
    }

    /// Puts a finger down at the point, or slides it there.
    void touch(Vec2 point) {
        if (finger == point) return;
        if (finger) {
            player->move(point);
        } else {
            player->press(point);
        }
        finger = point;
    }
    void lift() {
        if (finger) player->release();
        finger.reset();
    }

    void expectBackInTheRoom() {
        play("settle; wait 1; expect top HomeLayer");
        EXPECT_EQ(director().audio().getMusicName(), fileName::BGM_GAME);
        EXPECT_TRUE(director().audio().isMusicPlaying());
    }

    enum class Moment { TITLE, TUTORIAL, PLAY, CLEAR };

    /// The back button can be pressed at any moment when input is free, and comes back to the room with nothing
    /// left behind; while the clear plays it takes no taps, and the game ends by itself.
    void leaveAtEveryMoment(const Game& game) {
        const bool isPaddleGame = &game == &PADDLE;
        const auto move = [this, isPaddleGame] { isPaddleGame ? batPaddle() : steerBoy(); };
        const auto isInPlay = [isPaddleGame] {
            if (!Player::isInputFree()) return false;
            if (isPaddleGame) return node("FirstGameLayer/ball").getPhysicsBody()->getVelocity() != Vec2{};
            return isSeen(node("SecondGameLayer/2")) && isSeen(node("SecondGameLayer/me"));
        };
        for (const Moment moment : {Moment::TITLE, Moment::TUTORIAL, Moment::PLAY, Moment::CLEAR}) {
            SCOPED_TRACE("moment " + std::to_string(static_cast<int>(moment)));
            restart();
            enterRoom();
            switch (moment) {
                case Moment::TITLE: openGame(game); break;
                case Moment::TUTORIAL:
                    openGame(game);
                    play("tap " + game.name + "/start; settle; wait " + (isPaddleGame ? "1.5" : "8.5"));
                    break;
                case Moment::PLAY:
                    startGame(game);
                    playWhile([&] { return !isInPlay(); }, move);
                    play("wait 0.5");
                    break;
                case Moment::CLEAR:
                    startGame(game);
                    playWhile([&game] { return !isSeen(node(game.name + "/clear")); }, move);
                    EXPECT_FALSE(Player::isInputFree());
                    player->tap(screenPositionOf("GameScene/footer/back"));
                    playUntilCleared([] {});
                    break;
            }
            if (moment != Moment::CLEAR) play("tap GameScene/footer/back");
            expectBackInTheRoom();
            play((moment == Moment::CLEAR ? "expect done " : "expect not done ") + idOf(game.clears));
        }
    }

    /// Plays the game from the room with `move` until it is cleared, and finds the room back and the clear kept
    /// after a restart.
    void expectClearedBy(const Game& game, const std::function<void()>& move) {
        enterRoom();
        startGame(game);
        playUntilCleared(move);
        expectBackInTheRoom();
        play("expect done " + idOf(game.clears));
        EXPECT_THAT(readSaved("Condition.csv"), HasSubstr(idOf(game.clears) + ",1"));
        restart();
        play("expect done " + idOf(game.clears));
    }

    std::optional<Vec2> finger;
};

TEST_F(MiniGames, PaddleGameIsClearedByBattingThreePastTheEnemy) {
    expectClearedBy(PADDLE, [this] { batPaddle(); });
}

TEST_F(MiniGames, TrampolineGameIsClearedByCollectingAllFiveThings) {
    expectClearedBy(TRAMPOLINE, [this] { steerBoy(); });
}

TEST_F(MiniGames, HostOfAnyOtherTypeHoldsThePaddleGameAndPassesOnOnlyTouchesThatBeginInItsBand) {
    enterRoom();
    ObjectLayer::showNextLayer(GameLayer::createWithItemType(ItemType::NONE));
    play("wait 1; tap FirstGameLayer/start; settle");
    for (int page = 0; page < 2; ++page) play("wait 1.6; tap FirstGameLayer/black");
    play("settle");
    auto& host = dynamic_cast<GameLayer&>(*GameScene::current()->getTopLayer());
    const auto isServed = [] { return node("FirstGameLayer/ball").getPhysicsBody()->getVelocity() != Vec2{}; };
    for (const float y : {100.0f, 200.0f, 936.0f, 1000.0f}) {
        host.touch({MIDDLE, y});
        play("wait 1");
        EXPECT_FALSE(isServed()) << y;
    }
    host.touch({MIDDLE, 201});
    play("wait 1");
    EXPECT_TRUE(isServed());
}

TEST_F(MiniGames, PaddleSwingsAgainForATapDuringTheFirstServeAndComesBackToItsLine) {
    enterRoom();
    startGame(PADDLE);
    // The tutorial's own block ends in the middle of the first swing.
    play("settle; tap 320 600; settle; tap 320 600; wait 0.3");
    const Node& paddle = node("FirstGameLayer/me");
    EXPECT_LT(paddle.getPosition().y, 50) << "the second swing";
    play("wait 1");
    EXPECT_EQ(paddle.getPosition().y, 50);
    EXPECT_NE(node("FirstGameLayer/ball").getPhysicsBody()->getVelocity(), Vec2{});
}

/// Plays the paddle game to its last stage, so that the ball can be served and put where a test wants it.
class LastStage : public MiniGames {
public:
    enum class Side { LEFT, RIGHT };

protected:
    LastStage() {
        enterRoom();
        startGame(PADDLE);
        playWhile([] { return !isSeen(node("FirstGameLayer/enemy_/2")); }, [this] { batPaddle(); });
        play("settle");
    }
    /// Taps, and turns the serve round the middle the moment it leaves if it went the other way.
    void serve(std::optional<Side> side = {}) {
        play("tap 320 600");
        while (ball().getPhysicsBody()->getVelocity() == Vec2{}) player->step();
        PhysicsBody& body = *ball().getPhysicsBody();
        if (side && (body.getVelocity().x > 0) != (side == Side::RIGHT)) {
            body.setVelocity({-body.getVelocity().x, body.getVelocity().y});
            ball().setPositionX(2 * MIDDLE - ball().getPosition().x);
        }
    }
    /// Steps until the game is cleared, for at most the given seconds.
    bool isClearedWithin(double seconds) {
        for (double played = 0; played < seconds; played += Player::FRAME) {
            if (isSeen(node("FirstGameLayer/clear"))) return true;
            player->step();
        }
        return false;
    }
    static Node& ball() { return node("FirstGameLayer/ball"); }
    static Node& enemy() { return node("FirstGameLayer/enemy_"); }
};

TEST_F(LastStage, BallPushedDownOnTheTubBesideAWallIsSentUpAndOut) {
    serve();
    play("wait 0.3");
    // In the corner between the tub's upper slope and the wall, above the enemy's middle.
    const float wallSide = enemy().getPosition().x > MIDDLE ? 591.5f : 48.5f;
    ball().setPosition({wallSide, enemy().getPosition().y + 10});
    ball().getPhysicsBody()->setVelocity({0, -300});
    EXPECT_TRUE(isClearedWithin(5));
}

/// A player who keeps missing: the paddle held low, at a distance to one side of the ball.
class PaddleHeldBeside : public LastStage, public testing::WithParamInterface<std::tuple<float, LastStage::Side>> {};

TEST_P(PaddleHeldBeside, BallIsPutBackWhenItStopsAndTheStageCanStillBeCleared) {
    const auto [offset, side] = GetParam();
    serve(side);
    // Sooner or later the ball runs up a wall into the corner under the tub, which can wedge it while the contacts
    // write a brisk velocity back every frame.
    constexpr double HELD = 120;
    Vec2 restingPlace = ball().getPosition();
    double restTime = 0;
    for (int frame = 0; frame * Player::FRAME < HELD; ++frame) {
        holdPaddleBeside(offset);
        player->step();
        const Vec2 position = ball().getPosition();
        if ((position - restingPlace).length() < 1) {
            restTime += Player::FRAME;
        } else {
            restingPlace = position;
            restTime = 0;
        }
        ASSERT_LT(restTime, 2) << "at (" << position.x << ", " << position.y << ") after " << frame * Player::FRAME
                               << " s";
    }
    playUntilCleared([this] { batPaddle(); });
    play("expect done " + idOf(PADDLE.clears));
}

std::string nameOf(const testing::TestParamInfo<PaddleHeldBeside::ParamType>& info) {
    const auto [offset, side] = info.param;
    return (offset < 0 ? "Left" : "Right") + std::to_string(static_cast<int>(std::abs(offset))) +
           (side == LastStage::Side::LEFT ? "ServedLeft" : "ServedRight");
}

INSTANTIATE_TEST_SUITE_P(, PaddleHeldBeside,
                         testing::Combine(testing::Values(-40.0f, -30.0f, 10.0f, 40.0f),
                                          testing::Values(LastStage::Side::LEFT, LastStage::Side::RIGHT)),
                         nameOf);

/// How the player goes on once the ball has begun to go up and down on one line.
enum class Then { HOLD, BAT, LIFT, FOLLOW };

struct Ride {
    std::string name;
    /// The wall that the ball rides, beside the tub; none for the line between the paddle's peak and the tub's flat
    /// bottom.
    std::optional<LastStage::Side> wall;
    /// Where the paddle is held while the ride begins, unless it follows the ball.
    float paddleX;
    Then then;
};

void PrintTo(const Ride& ride, std::ostream* out) {
    *out << ride.name;
}

/// A ball that goes up and down on one line for ever: it rides a wall, between the tub and the paddle's tip, or
/// bounces straight between the paddle's peak and the tub's flat bottom. Every move of a player who does not knock it
/// off that line keeps it there.
class BallOnOneLine : public LastStage, public testing::WithParamInterface<Ride> {
protected:
    /// The ride has begun by then, so a change of play after it no longer sets the ball on its way.
    static constexpr double BEGUN = 1;
    /// The ball's own width: a ball that has gone this far across has left its line.
    static constexpr float OFF_THE_LINE = 44;

    /// Serves, and sends the ball straight down from the corner between the tub and the wall, or from under the tub's
    /// flat bottom a little to the field's middle; returns where it starts.
    Vec2 putOnTheLine(std::optional<Side> wall) {
        serve(wall.value_or(Side::LEFT));
        play("wait 0.3");
        const float tub = enemy().getPosition().x;
        const Vec2 start =
            wall ? Vec2{wall == Side::LEFT ? 48.5f : 591.5f, 466} : Vec2{tub + (tub < MIDDLE ? 12.8f : -12.8f), 300};
        ball().setPosition(start);
        ball().getPhysicsBody()->setVelocity({0, -300});
        return start;
    }
    void playOn(const Ride& ride, double since) {
        if (ride.then == Then::FOLLOW) return holdPaddleBeside(0);
        if (since < BEGUN || ride.then == Then::HOLD) return touch({ride.paddleX, 300});
        ride.then == Then::BAT ? batPaddle() : lift();
    }
    static bool isPutBack() { return ball().getPhysicsBody()->getVelocity() == Vec2{}; }
    static double secondsSince(double time) { return director().getTime() - time; }
};

TEST_P(BallOnOneLine, IsPutBackWithinAFewSecondsAndTheStageCanStillBeCleared) {
    const Ride& ride = GetParam();
    const Vec2 start = putOnTheLine(ride.wall);
    const double began = director().getTime();
    while (!isPutBack() && std::abs(ball().getPosition().x - start.x) < OFF_THE_LINE) {
        ASSERT_LT(secondsSince(began), 8) << "still going up and down at x " << ball().getPosition().x;
        playOn(ride, secondsSince(began));
        player->step();
    }
    lift();
    playUntilCleared([this] { batPaddle(); });
    play("expect done " + idOf(PADDLE.clears));
}

/// The paddle held still at the spots where the ball rides a wall, on either side, and players who go on differently
/// once the ride has begun.
std::vector<Ride> rides() {
    std::vector<Ride> rides;
    for (const float x : {121, 138, 139, 142, 145, 150}) {
        const float mirrored = 2 * MIDDLE - x;
        rides.push_back(
            {"LeftWallPaddleAt" + std::to_string(static_cast<int>(x)), LastStage::Side::LEFT, x, Then::HOLD});
        rides.push_back({"RightWallPaddleAt" + std::to_string(static_cast<int>(mirrored)), LastStage::Side::RIGHT,
                         mirrored, Then::HOLD});
    }
    for (const auto& [then, name] : {std::pair{Then::BAT, "Batted"}, {Then::LIFT, "LetGo"}}) {
        rides.push_back({std::string("LeftWallThen") + name, LastStage::Side::LEFT, 138, then});
        rides.push_back({std::string("RightWallThen") + name, LastStage::Side::RIGHT, 502, then});
    }
    rides.push_back({"UnderTheTubFollowed", std::nullopt, 0, Then::FOLLOW});
    return rides;
}

INSTANTIATE_TEST_SUITE_P(, BallOnOneLine, testing::ValuesIn(rides()),
                         [](const testing::TestParamInfo<Ride>& info) { return info.param.name; });

TEST_F(BallOnOneLine, SentStraightUpOnceAndThenAsideIsNotPutBack) {
    const Vec2 start = putOnTheLine({});
    const double began = director().getTime();
    while (std::abs(ball().getPosition().x - start.x) < OFF_THE_LINE) {
        ASSERT_LT(secondsSince(began), 10) << "never sent aside";
        // Down onto the paddle's peak, straight up to the tub's flat bottom and down again: one whole trip on one
        // line, and then a stroke with the paddle's slope.
        secondsSince(began) < 2 ? holdPaddleBeside(0) : batPaddle();
        player->step();
        ASSERT_FALSE(isPutBack()) << "after " << secondsSince(began) << " s";
    }
    lift();
}

TEST_F(BallOnOneLine, ReachedByCreepingUnderAPaddleALittleLateIsPutBackWithinTenSeconds) {
    serve(Side::LEFT);
    // A hand that trails the ball by a few frames strikes it a little off the paddle's peak, less each time, so that it
    // sways across less and less until it goes up and down on one line.
    constexpr std::size_t LATE = 4;
    std::deque<float> seen;
    // Wider than the sway of any line that the ball goes up and down on.
    constexpr float SWAY = 20;
    // When and where across the ball has been since it was last served.
    std::vector<std::pair<double, float>> path;
    double longest = 0;
    int takenOffALine = 0;
    for (double played = 0; played < 60 && !isSeen(node("FirstGameLayer/clear")); played += Player::FRAME) {
        const Vec2 place = ball().getPosition();
        const bool wasInPlay = !isPutBack();
        seen.push_back(place.x);
        if (seen.size() > LATE) seen.pop_front();
        // Under where the ball was LATE frames ago.
        holdPaddleBeside(seen.front() - place.x);
        player->step();
        if (isPutBack()) {
            // Put back from above the paddle's line, not dropped past it.
            takenOffALine += wasInPlay && place.y > 50;
            path.clear();
            continue;
        }
        path.emplace_back(director().getTime(), ball().getPosition().x);
        float least = path.back().second;
        float most = least;
        double since = path.back().first;
        for (auto earlier = path.rbegin(); earlier != path.rend(); ++earlier) {
            least = std::min(least, earlier->second);
            most = std::max(most, earlier->second);
            if (most - least > SWAY) break;
            since = earlier->first;
        }
        longest = std::max(longest, path.back().first - since);
        ASSERT_LT(longest, 10) << "still going up and down at x " << ball().getPosition().x;
    }
    lift();
    EXPECT_GT(takenOffALine, 0) << "the ball never settled on a line";
}

TEST_F(MiniGames, BallCrossingFlatBetweenTheWallsIsSentOffTheirLine) {
    enterRoom();
    startGame(PADDLE);
    play("settle; tap 320 600; wait 0.8");
    Node& ball = node("FirstGameLayer/ball");
    ball.setPosition({MIDDLE, 300});
    ball.getPhysicsBody()->setVelocity({300, 0});
    float farthest = 0;
    for (double played = 0; played < 5; played += Player::FRAME) {
        player->step();
        farthest = std::max(farthest, std::abs(ball.getPosition().y - 300));
    }
    EXPECT_GT(farthest, 100);
}

TEST_F(MiniGames, PaddleSlidOntoTheBallPushesItOut) {
    enterRoom();
    startGame(PADDLE);
    play("settle; tap 320 600; wait 0.8; press 150 300; wait 0.2");
    Node& ball = node("FirstGameLayer/ball");
    ball.setPosition({400, 60});
    ball.getPhysicsBody()->setVelocity({0, -300});
    play("move 400 300; wait 1");
    const Node& paddle = node("FirstGameLayer/me");
    const Vec2 offset = ball.getPosition() - paddle.getPosition();
    EXPECT_FALSE(std::abs(offset.x) < 91.5f && std::abs(offset.y) < 55.5f) << offset.x << ", " << offset.y;
    EXPECT_NE(ball.getPhysicsBody()->getVelocity(), Vec2{}) << "in play, not put back";
    play("release");
}

TEST_F(MiniGames, LeavingAGameTheMomentItOpensKeepsTheRoomsMusic) {
    play("given done 2001; given done " + idOf(ConditionType::PHONE_UNLOCKED) + "; open GameScene; settle; wait 3");
    play("open SmartPhoneLayer; settle; tap SmartPhoneLayer/front/icon2; tap GameScene/footer/back; wait 2");
    EXPECT_EQ(director().audio().getMusicName(), fileName::BGM_GAME);
    EXPECT_TRUE(director().audio().isMusicPlaying());
}

TEST_F(MiniGames, LeavingThePaddleGameByTheBackButtonIsCleanAtEveryMoment) {
    leaveAtEveryMoment(PADDLE);
}

TEST_F(MiniGames, LeavingTheTrampolineGameByTheBackButtonIsCleanAtEveryMoment) {
    leaveAtEveryMoment(TRAMPOLINE);
}

}  // namespace
