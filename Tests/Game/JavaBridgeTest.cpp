/*
 * Checks the calls between the game and Java in both directions. For calls going out, a recording
 * bridge takes the place of Java, and NativeLauncher's methods are judged by the names and
 * arguments it collects. For calls coming in, the tests send `java 50` or call Vekmanager and the
 * JNI function directly, then look at the director, the saved data and the stored "CD" moment.
 * Changes to the platform are followed by restart() before anything is checked.
 */
#include "Classes/App/GameActivity.h"
#include "Classes/App/NativeLauncher.h"
#include "Classes/App/Vekmanager.h"
#include "Classes/Manager/DataManager.h"
#include "Tests/Support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Takes every call, and gives every boolean method the same answer.
class RecordingBridge : public JavaBridge {
public:
    struct Call {
        std::string name;
        std::vector<JavaArgument> arguments;
    };

    std::optional<bool> callStatic(const JavaMethod& method, const std::vector<JavaArgument>& arguments) override {
        // Calls to other classes still get the answer but are not recorded, so they can't upset
        // the exact lists the tests expect.
        if (method.className == NativeLauncher::ACTIVITY_CLASS) calls.push_back({method.name, arguments});
        return answer;
    }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const Call& call : calls) result.push_back(call.name);
        return result;
    }

    std::vector<Call> calls;
    // An empty optional stands for a call that Java could not answer.
    std::optional<bool> answer = true;
};

class NativeLauncherTest : public GameTest {
protected:
    NativeLauncherTest() {
        // The member initialiser below has already run when this body starts, so the bridge exists
        // here. The platform and the test share it, which lets the test read and clear what the
        // game sent.
        platform.java = java;
        restart();
    }

    std::shared_ptr<RecordingBridge> java = std::make_shared<RecordingBridge>();
};

TEST_F(NativeLauncherTest, InterstitialsComeWithTheirChance) {
    for (int i = 0; i < 200; ++i) NativeLauncher::showIntersAd(0);
    EXPECT_THAT(java->calls, IsEmpty());
    for (int i = 0; i < 200; ++i) NativeLauncher::showIntersAd(100);
    EXPECT_EQ(java->calls.size(), 200);
    java->calls.clear();
    // A 30 percent chance over 1000 tries averages 300 calls with a spread of about 14, so limits
    // of 200 and 400 leave room for luck while still catching a wrong chance.
    for (int i = 0; i < 1000; ++i) NativeLauncher::showIntersAd(30);
    EXPECT_GT(java->calls.size(), 200);
    EXPECT_LT(java->calls.size(), 400);
}

TEST_F(NativeLauncherTest, VibratesOnlyWhileVibrationIsOn) {
    DataManager::getInstance()->saveVibFlg(false);
    NativeLauncher::vibration();
    EXPECT_THAT(java->calls, IsEmpty());
    DataManager::getInstance()->saveVibFlg(true);
    NativeLauncher::vibration();
    // A single entry also proves that the call made with vibration off was dropped, not held back
    // until it was switched on.
    ASSERT_THAT(java->names(), ElementsAre("vibration"));
    EXPECT_EQ(java->calls[0].arguments, std::vector<JavaArgument>{NativeLauncher::VIBRATION_SECONDS});
}

TEST_F(NativeLauncherTest, SharesInJapaneseOnlyOnAJapaneseDevice) {
    for (const auto& [language, text] : {std::pair{Language::KOREAN, NativeLauncher::EN_TWEET_MESSAGE},
                                         {Language::ENGLISH, NativeLauncher::EN_TWEET_MESSAGE},
                                         {Language::JAPANESE, NativeLauncher::TWEET_MESSAGE}}) {
        platform.language = language;
        restart();
        // Drops whatever the restart itself sent, leaving the share call alone in the list.
        java->calls.clear();
        NativeLauncher::openTweetDialog();
        ASSERT_THAT(java->names(), ElementsAre("openTweetDialog"));
        EXPECT_EQ(java->calls[0].arguments, std::vector<JavaArgument>{text}) << static_cast<int>(language);
    }
}

TEST_F(NativeLauncherTest, AQuestionThatJavaCantAnswerIsANo) {
    // With the answer still true both questions give yes, so the later no can come only from the
    // missing answer.
    EXPECT_TRUE(NativeLauncher::isLoadedRewardedVideoAd());
    EXPECT_TRUE(NativeLauncher::isFinishRewardedVideoAd());
    java->answer = std::nullopt;
    EXPECT_FALSE(NativeLauncher::isLoadedRewardedVideoAd());
    EXPECT_FALSE(NativeLauncher::isFinishRewardedVideoAd());
}

using PublisherBridge = GameTest;

TEST_F(PublisherBridge, ClosingSavesLikeTheBackgroundAndEnds) {
    enterRoom();
    // Provides the five seconds and the one touch that the closing save is checked for below.
    play("wait 5; tap HomeLayer/front/center; settle");
    ItemManager::getInstance()->getItem(ItemType::SCISSORS)->obtainItem();
    // Read after the item is obtained, so the file can differ later only if closing wrote the
    // change out.
    const std::string itemsBefore = readSaved(CsvConstants::FileName::ITEM);
    play("java 50");
    EXPECT_TRUE(director().hasEnded());
    EXPECT_FALSE(director().isAnimating());
    EXPECT_NE(readSaved(CsvConstants::FileName::ITEM), itemsBefore) << "a change in memory was not saved";
    EXPECT_GE(DataManager::getInstance()->getTime(), 5);
    EXPECT_GE(DataManager::getInstance()->getTouchCount(), 1);
}

TEST_F(PublisherBridge, ClosingOnTheTitleKeepsThePlayTime) {
    DataManager::getInstance()->saveTime(7);
    // Two seconds pass on the title, yet the stored 7 must neither grow nor be replaced by a fresh
    // count.
    play("expect screen TitleScene; wait 2; java 50");
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(DataManager::getInstance()->getTime(), 7);
}

TEST_F(PublisherBridge, TimeSinceTheStoredMomentIsNeverNegative) {
    Vekmanager& bridge = *Vekmanager::getInstance();
    const int now = Vekmanager::getNowTime();
    EXPECT_EQ(bridge.getcd(), 180) << "with none stored";
    director().store().set("CD", now + 1000);
    // The stored moment lies 1000 seconds ahead, so the plain difference would be -1000; it is
    // held at 0.
    EXPECT_EQ(bridge.getcd(), 0);
    director().store().set("CD", now - 100);
    EXPECT_EQ(bridge.getcd(), 100);
    EXPECT_EQ(bridge.getState().elapsedSeconds, 100);
    // Subtracting the lowest int adds 2147483648 to the present time, which no int can hold.
    director().store().set("CD", std::numeric_limits<int>::min());
    EXPECT_EQ(bridge.getcd(), std::numeric_limits<int>::max()) << "held at the top rather than wrapped round";
}

TEST_F(PublisherBridge, StartingReadsTheStoredMoment) {
    // The moment is 60 seconds ahead, and getcd() is not called here: the state is read as
    // starting the game left it.
    player->given([] { director().store().set("CD", Vekmanager::getNowTime() + 60); });
    play("expect screen TitleScene");
    EXPECT_EQ(Vekmanager::getInstance()->getState().elapsedSeconds, 0);
}

TEST(PublisherBridgeTime, ShowsMinutesAndSecondsWithoutHours) {
    EXPECT_EQ(Vekmanager::formatTime(3725), "02:05") << "an hour, two minutes and five seconds";
    EXPECT_EQ(Vekmanager::formatTime(59), "00:59");
    // Whole hours are dropped, so exactly one hour looks the same as zero.
    EXPECT_EQ(Vekmanager::formatTime(3600), "00:00");
}

TEST(PublisherBridgeFitting, FirstRuleThatHoldsSetsBothOutputsAndNoneKeepsThem) {
    const struct {
        float a, b, c, d, e, outA, outB;
    } fits[] = {
        {5, 3, 1, 10, 1, 3, 3},           // within both bounds
        {5, 20, 1, 10, 1, 5, 5},          // too tall
        {0.5f, 5, 1, 10, 1, 5, 5},        // too narrow
        {20, 20, 1, 10, 1, 20, 10},       // too wide
        {0.5f, 0.5f, 1, 10, 1, 0.5f, 1},  // too short
        {1, 40, 1, 10, 2, 2, 1},          // too narrow and too tall
        {0, 0, 1, 10, 0, -1, -1},         // no rule holds for what is not a number
    };
    for (const auto& fit : fits) {
        // No row with a matching rule expects -1, so finding it afterwards shows that the outputs
        // were left untouched.
        float outA = -1;
        float outB = -1;
        Vekmanager::SHOW_ALL(fit.a, fit.b, fit.c, fit.d, fit.e, outA, outB);
        // Exact comparison works because every expected value, 0.5 included, has an exact float
        // form.
        EXPECT_EQ(std::pair(outA, outB), std::pair(fit.outA, fit.outB)) << fit.a << " x " << fit.b << " / " << fit.e;
    }
}

TEST_F(PublisherBridge, OnlyLanguageNineIsJapanese) {
    for (const auto& [language, japanese] :
         {std::pair{Language::KOREAN, false}, {Language::ENGLISH, false}, {Language::JAPANESE, true}}) {
        platform.language = language;
        restart();
        // Both JNI arguments are null, so the answer has to come without using the Java
        // environment.
        EXPECT_EQ(Java_org_windmere_GameActivity_isJapan(nullptr, nullptr), japanese) << static_cast<int>(language);
    }
}

}  // namespace
