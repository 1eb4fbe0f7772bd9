/*
 * Plays the phone's story on the real scenes: the lock screen with its nine keys, the password
 * card, the installation and the store that leads to the two games. Progress is set either by
 * tapping through a step or by completing its condition directly, which lets a test start in the
 * middle. Key marks and dial letters sit in static fields that a new phone or card picks up, so a
 * test sets them before opening one. Waits come in pairs, one ending just before a change and one
 * just after it.
 */
#include "Classes/MiniGames/PassCodeDisplay.h"
#include "Classes/MiniGames/PineappleStore.h"
#include "Classes/MiniGames/SmartPhoneLayer.h"
#include "Classes/MiniGames/StoreInput.h"
#include "Tests/Support/GameTest.h"

namespace {

using enum ConditionType;

class Phone : public GameTest {
protected:
    // The keys and the dials outlive every phone of a run, and so every test of this process.
    Phone() {
        // This runs before the body of each test, so a test that wants another pattern or password
        // assigns it afterwards.
        PassCodeDisplay::currentScale = PassCodeDisplay::DEFAULT_SCALE;
        StoreInput::currentPassword = StoreInput::DEFAULT_PASSWORDS;
    }

    void press(const std::string& path, int times = 1) {
        for (int i = 0; i < times; ++i) play("tap " + path);
    }
    /// Which mark a key of the lock screen shows: "1" (a star), "2" (a moon) or none.
    static std::string markOf(int key) {
        Node& button = requireNode("PassCodeDisplay/" + std::to_string(key));
        // Marks are collected instead of returning the first one found: a key that wrongly shows
        // both gives "12" and fails the comparison.
        std::string shown;
        for (const char* mark : {"1", "2"}) {
            if (button.getChildByName(mark)->isVisible()) shown += mark;
        }
        return shown;
    }
    // Looked up on each call, so it also finds the icon of a phone that was opened later.
    static Node& icon3() { return requireNode("SmartPhoneLayer/front/icon3"); }
    /// Sets the dials one press short of the password: the last dial still reads "y".
    static void almostThePassword() {
        StoreInput::currentPassword = StoreInput::CORRECT_PASSWORDS;
        // The other dials already hold the answer, so a single tap on the seventh completes it.
        StoreInput::currentPassword.back() = "y";
    }
};

TEST_F(Phone, KeysTurnStarMoonBlankAndAreFoundAsTheyWereLeft) {
    enterRoom();
    play("open SmartPhoneLayer");
    EXPECT_EQ(markOf(1), "1");
    // From the star, four presses go moon, blank, star, moon. The key is left on a mark other than
    // its first, so the reopened phone can't pass by merely starting over.
    for (const char* expected : {"2", "", "1", "2"}) {
        press("PassCodeDisplay/1");
        EXPECT_EQ(markOf(1), expected);
    }
    play("tap GameScene/footer/back; open SmartPhoneLayer");
    EXPECT_EQ(markOf(1), "2");
    EXPECT_EQ(markOf(2), "1");

    // A key that is pressed after the phone has been opened some other way changes nothing.
    complete(PHONE_UNLOCKED);
    press("PassCodeDisplay/1");
    EXPECT_EQ(markOf(1), "2");
    // Key n is kept at index n - 1, and the value 2 stands for the moon.
    EXPECT_EQ(PassCodeDisplay::currentScale[0], 2);
}

TEST_F(Phone, OpensOnlyOnceThePatternHasHeldAndStaysOpen) {
    PassCodeDisplay::currentScale = PassCodeDisplay::CORRECT_SCALE;
    // Key 9 is put back to the star, so one press turns it to the moon and completes the pattern.
    PassCodeDisplay::currentScale[8] = 1;
    enterRoom();
    play("open SmartPhoneLayer");
    press("PassCodeDisplay/9");
    // The pattern has to stand for a while before it counts: 0.25 s is too short, and 0.35 s is
    // enough.
    play("wait 0.25");
    EXPECT_FALSE(isDone(PHONE_UNLOCKED));
    // A press while it waits starts the wait again; three bring the key round to where it was.
    press("PassCodeDisplay/9", 3);
    play("wait 0.25");
    EXPECT_FALSE(isDone(PHONE_UNLOCKED));
    play("wait 0.1; expect done 2007; expect sound correct.mp3");
    play("settle; wait 1; expect not visible PassCodeDisplay/label");

    play("tap GameScene/footer/back; open SmartPhoneLayer");
    // On the first phone the lock screen was hidden after opening; a phone that is opened already
    // unlocked has no such label at all.
    EXPECT_EQ(findNode("PassCodeDisplay/label"), nullptr);
    // Touches on an open phone's screen go nowhere.
    play("press 320 500; move 300 480; release; tap SmartPhoneLayer/front/icon2; expect top GameLayer");
}

TEST_F(Phone, PatternLeftRightOpensThePhoneWithoutAPress) {
    PassCodeDisplay::currentScale = PassCodeDisplay::CORRECT_SCALE;
    enterRoom();
    // Opening the phone is enough to start the wait: nothing has happened after 0.2 s, and after
    // 0.4 s the lock is open.
    play("open SmartPhoneLayer; wait 0.2");
    EXPECT_FALSE(isDone(PHONE_UNLOCKED));
    play("wait 0.2");
    EXPECT_TRUE(isDone(PHONE_UNLOCKED));
}

TEST_F(Phone, PasswordOverThePhoneInstallsTheSecondGameBeforeThePlayersEyes) {
    almostThePassword();
    enterRoom();
    complete(PHONE_UNLOCKED);
    play("open SmartPhoneLayer");
    // Until the game is installed the icon is tinted, so its colour tells the two states apart.
    EXPECT_NE(icon3().getColor(), Color::WHITE);
    play("tap SmartPhoneLayer/front/icon3; tap StoreInput/front/7");
    auto& back = dynamic_cast<Widget&>(requireNode("GameScene/footer/back"));
    // The answer is taken between 0.25 s and 0.35 s after the last dial is tapped. The back button
    // is dead up to that moment and works again with it.
    play("wait 0.25");
    // While the answer stands, the player can't leave the card before it is taken.
    EXPECT_FALSE(isDone(STORE_PASSWORD_SOLVED));
    EXPECT_FALSE(back.isTouchEnabled());
    play("wait 0.1");
    EXPECT_TRUE(isDone(STORE_PASSWORD_SOLVED));
    EXPECT_TRUE(back.isTouchEnabled());

    play("wait 2.5; expect not visible StoreInput/front");
    auto& percentage = dynamic_cast<Text&>(requireNode("SmartPhoneLayer/front/gauge/%"));
    // The end comes in two steps: first the count reaches 100% and the gauge is hidden, and only
    // within the next 1.2 s is the condition completed and the icon turned white. The label can
    // still be read while its gauge is hidden.
    play("wait 5.15");
    EXPECT_EQ(percentage.getString(), "100%");
    EXPECT_FALSE(requireNode("SmartPhoneLayer/front/gauge").isVisible());
    EXPECT_FALSE(isDone(APP_INSTALLED));
    EXPECT_NE(icon3().getColor(), Color::WHITE);
    play("wait 1.2");
    EXPECT_TRUE(isDone(APP_INSTALLED));
    EXPECT_EQ(icon3().getColor(), Color::WHITE);
    play("settle; tap SmartPhoneLayer/front/icon3; expect top GameLayer; expect visible SecondGameLayer/start");
}

TEST_F(Phone, InstallationThatWasCutShortStartsAgainOnTheNextPhone) {
    enterRoom();
    complete(PHONE_UNLOCKED);
    // A solved password without an installed game is the state that an interrupted installation
    // leaves behind. Opening the phone must then start the installation with no further tap.
    complete(STORE_PASSWORD_SOLVED);
    play("open SmartPhoneLayer");
    play("wait 6.5");
    EXPECT_TRUE(isDone(APP_INSTALLED));
    EXPECT_EQ(icon3().getColor(), Color::WHITE);

    // An installed game stays installed on a later phone.
    play("settle; tap GameScene/footer/back; open SmartPhoneLayer");
    EXPECT_EQ(icon3().getColor(), Color::WHITE);
    EXPECT_FALSE(requireNode("SmartPhoneLayer/front/gauge").isVisible());
}

TEST_F(Phone, DialsRunThroughTheirRowsAndWrap) {
    enterRoom();
    complete(PHONE_UNLOCKED);
    play("open SmartPhoneLayer; tap SmartPhoneLayer/front/icon3");
    for (int dial = 1; dial <= std::ssize(StoreInput::PATTERN); ++dial) {
        SCOPED_TRACE(dial);
        const std::string path = "StoreInput/front/" + std::to_string(dial);
        // The text is copied, so later presses don't change what the dial is compared with.
        const std::string start = *textOf(requireNode(path));
        std::set<std::string> seen;
        // Each dial has five places, so the fifth press returns to the start. The sixth dial shows
        // only four different letters on the way, as one of them occurs twice.
        for (int press = 0; press < 5; ++press) {
            // The loop counter hides the fixture's method of the same name, hence the explicit
            // this.
            this->press(path);
            seen.insert(*textOf(requireNode(path)));
        }
        EXPECT_EQ(*textOf(requireNode(path)), start);
        EXPECT_EQ(seen.size(), dial == 6 ? 4U : 5U);
    }
    // The sixth holds its "t" twice and starts from the later one.
    StoreInput::currentPassword = StoreInput::DEFAULT_PASSWORDS;
    // The first tap puts the card away and the second brings up a new one, which reads the dials
    // just assigned. As "k" occurs once in the row, one press reaches it only from the later "t".
    play("tap StoreInput/front; tap SmartPhoneLayer/front/icon3; tap StoreInput/front/6");
    play("expect text StoreInput/front/6 k");
}

TEST_F(Phone, AcceptedPasswordShowsOnDeadDialsUntilTheCardIsPutAway) {
    enterRoom();
    complete(PHONE_UNLOCKED);
    complete(STORE_PASSWORD_SOLVED);
    complete(APP_INSTALLED);
    play("open PineappleStore; tap PineappleStore/front/#1/2");
    // Installed, that row opens the game; only a card opened some other way is left to look at.
    play("expect top GameLayer; tap GameScene/footer/back");
    // With the password solved and the installation taken back, the row brings up the card again,
    // now showing the accepted password.
    ProgressManager::getInstance()->getCondition(APP_INSTALLED)->reset();
    play("tap PineappleStore/front/#1/2; expect text StoreInput/front/1 B; expect text StoreInput/front/7 !");
    EXPECT_FALSE(dynamic_cast<Widget&>(requireNode("StoreInput/front/1")).isTouchEnabled());
    // A card that has just been answered leaves by itself within a few seconds; this one must stay
    // until it is tapped.
    play("wait 5; expect visible StoreInput/front; tap StoreInput/front; expect not visible StoreInput/front");
}

struct StoreCase {
    // Completed before the store is opened.
    std::vector<ConditionType> done;
    // Only the second row's label varies; the first reads OPEN in each case.
    const char* secondButton;
    /// What a tap on each of today's rows brings up.
    const char* firstTap;
    const char* secondTap;
};

// The parameter comes in through the interface class because Phone is already a test fixture, and
// its constructor still resets the dials.
class Store : public Phone, public testing::WithParamInterface<StoreCase> {
protected:
    static std::string whatCameUp() {
        if (findNode("StoreInput/front")) return "card";
        if (findNode("SecondGameLayer/start")) return "trampoline";
        if (findNode("FirstGameLayer/start")) return "paddle";
        return "nothing";
    }
    // Whatever the tap brought up is put away again, so that the next row can be tapped from the
    // store: a card by a tap on it, a game by the back button. If nothing came up, neither is
    // touched.
    std::string tapRow(int row) {
        play("tap PineappleStore/front/#1/" + std::to_string(row));
        std::string cameUp = whatCameUp();
        if (cameUp == "card") play("tap StoreInput/front");
        if (cameUp != "card" && cameUp != "nothing") play("tap GameScene/footer/back");
        return cameUp;
    }
};

TEST_P(Store, TodaysRowsOpenWhatTheProgressAllows) {
    enterRoom();
    for (ConditionType condition : GetParam().done) complete(condition);
    play("open PineappleStore");
    play("expect text PineappleStore/front/#1/1/btn/label OPEN");
    play(std::string("expect text PineappleStore/front/#1/2/btn/label ") + GetParam().secondButton);
    EXPECT_EQ(tapRow(1), GetParam().firstTap);
    EXPECT_EQ(tapRow(2), GetParam().secondTap);
}

// A label doesn't promise a game: in the second case the first row still reads OPEN, yet its tap
// brings up nothing because that game has been cleared. A cleared game opens again only in the
// last case, where CLEARED is completed too.
INSTANTIATE_TEST_SUITE_P(
    Progress, Store,
    testing::Values(StoreCase{{}, "GET", "paddle", "card"}, StoreCase{{PADDLE_GAME_CLEARED}, "GET", "nothing", "card"},
                    StoreCase{{APP_INSTALLED}, "OPEN", "paddle", "trampoline"},
                    StoreCase{{APP_INSTALLED, TRAMPOLINE_GAME_CLEARED}, "OPEN", "paddle", "nothing"},
                    // After a clear both games open, though the second was never got.
                    StoreCase{{CLEARED, PADDLE_GAME_CLEARED, TRAMPOLINE_GAME_CLEARED}, "GET", "paddle", "trampoline"}));

TEST_F(Phone, EveryWayOutOfTheStoresQuestionOnlyClosesIt) {
    enterRoom();
    play("open PineappleStore");
    // The ways out are the area around the question's card and the two entries on it. The question
    // is opened anew for each, and the store must still be on top afterwards.
    for (const char* way : {"message", "message/alart/#1", "message/alart/#2"}) {
        SCOPED_TRACE(way);
        play("tap PineappleStore/front/#2/3; settle; expect visible PineappleStore/front/message");
        // The question's own card keeps its taps.
        play("tap PineappleStore/front/message/alart; settle; expect visible PineappleStore/front/message");
        play(std::string("tap PineappleStore/front/") + way + "; settle");
        play("expect not visible PineappleStore/front/message; expect top PineappleStore");
    }
}

template <class Layer>
Layer& layerOf(const std::string& scene) {
    // The named node is a child of its layer, so the layer is its parent. Casting to a reference
    // throws if the layer is of another type, which fails the test at once.
    return dynamic_cast<Layer&>(*requireNode(scene).getParent());
}

TEST_F(Phone, LockScreenWarningSpeaksTheDeviceLanguageAndTurnsBack) {
    struct Case {
        Language language;
        const char* warning;
        const char* locked;
    };
    for (const Case& c :
         {Case{Language::ENGLISH, PassCodeDisplay::ERROR_MESSAGE_EN, PassCodeDisplay::DEFAULT_MESSAGE_EN},
          Case{Language::JAPANESE, PassCodeDisplay::ERROR_MESSAGE_JP, PassCodeDisplay::DEFAULT_MESSAGE_JP}}) {
        // The language is set before the restart, so that the new run starts with it.
        platform.language = c.language;
        restart();
        enterRoom();
        play("open SmartPhoneLayer");
        // Nothing in the game asks for the warning: a wrong pattern is simply not opened.
        dynamic_cast<PassCodeDisplay&>(*requireNode("PassCodeDisplay").getParent()).showErrorMessage();
        play("wait 0.25");
        EXPECT_EQ(textOf(requireNode("PassCodeDisplay/label")), c.warning);
        play("wait 1");
        EXPECT_EQ(textOf(requireNode("PassCodeDisplay/label")), c.locked);
    }
}

TEST_F(Phone, WrongPasswordWarningTurnsBackToTheRequest) {
    enterRoom();
    complete(PHONE_UNLOCKED);
    play("open SmartPhoneLayer; tap SmartPhoneLayer/front/icon3");
    auto& label = dynamic_cast<Text&>(requireNode("StoreInput/front/alart/label"));
    // The warning is called up directly, so no wrong password has to be dialled. Text and colour
    // both change and must both turn back: red after 0.25 s, the black request again by 1.55 s.
    layerOf<StoreInput>("StoreInput").showErrorMessage();
    play("wait 0.25");
    EXPECT_EQ(label.getString(), "Incorrect.");
    EXPECT_EQ(label.getTextColor(), Color::RED);
    play("wait 1.3");
    EXPECT_EQ(label.getString(), StoreInput::DEFALUT_MESSAGE_EN);
    EXPECT_EQ(label.getTextColor(), Color::BLACK);
}

TEST_F(Phone, StoresInstallMessageShowsAndLeavesTheStoreCompletingNothing) {
    enterRoom();
    play("open PineappleStore");
    // Called directly as well. The message is up after 0.1 s, and 3 s later the store has given
    // way to the home screen.
    layerOf<PineappleStore>("PineappleStore").showInstallMessage();
    play("wait 0.1; expect visible PineappleStore/front/alart/alart/label");
    play("expect text PineappleStore/front/alart/alart/label Start installation.; wait 3; expect top HomeLayer");
    // The message only speaks of an installation; neither the password nor the game may count as
    // done because of it.
    EXPECT_FALSE(isDone(STORE_PASSWORD_SOLVED));
    EXPECT_FALSE(isDone(APP_INSTALLED));
}

}  // namespace
