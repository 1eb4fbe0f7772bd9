/*
 * Checks services that work below the level of game screens: stored settings, the time helper, the
 * image preloader and the gesture listener. The platform or the saved files are prepared first and
 * the engine started afterwards, so that it comes up with them; a second start stands for a later
 * launch on the same saves. One fixture's clock stands still, another's moves with each frame it
 * ticks, and just the preloader test sleeps in real time.
 */
#include <cstdlib>
#include <ctime>

#include "Classes/Common/EventListenerGesture.h"
#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/TextureManager.h"
#include "Classes/Manager/TimeManager.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ReadNotingDisk.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Settings = EngineTest;

TEST_F(Settings, FirstRunSwitchesEverythingOnAndLaterRunsKeepWhatThePlayerChose) {
    start();
    const DataManager* settings = DataManager::getInstance();
    EXPECT_TRUE(settings->isInitialSetting());
    EXPECT_TRUE(settings->isVib());
    EXPECT_EQ(settings->getSeVolume(), 100);
    EXPECT_EQ(settings->getBgmVolume(), 100);
    EXPECT_EQ(settings->getTime() + settings->getTouchCount() + settings->getHintCount(), 0);

    DataManager::getInstance()->saveBgmVolume(0);
    start();
    // Zero is the telling value: a reader that took a stored 0 for nothing stored would bring back
    // the default of 100.
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 0);
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 100);
}

TEST_F(Settings, DamagedStoreIsAFirstRunAgain) {
    // Cut off in the middle of a key, with a complete bgm of 0 before the cut. The 100 read
    // afterwards shows that nothing is salvaged from a damaged file.
    writeSaved(KeyValueStore::FILE_NAME, R"({"initialSetting": true, "bgm": 0, "se)");
    start();
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 100);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("settings.json is damaged")));
    EXPECT_TRUE(isSaved("settings.json.damaged"));
}

/// The time helper in the zone of Tokyo, on a clock that stands still.
class Times : public EngineTest {
protected:
    static constexpr double NOW = 1709434800;  // Sunday 3 March 2024, at noon in Tokyo.

    Times() {
        if (const char* zone = std::getenv("TZ")) savedZone = zone;
        // POSIX counts the offset westwards, so JST-9 is nine hours ahead of UTC. The C library
        // takes the change over with tzset().
        setenv("TZ", "JST-9", 1);
        tzset();
        // The extra 0.75 s catches rounding: whole seconds must come out as NOW, not NOW + 1.
        platform.wallClock = [] { return NOW + 0.75; };
        start();
    }
    ~Times() override {
        if (savedZone) {
            setenv("TZ", savedZone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    static const TimeManager& times() { return *TimeManager::getInstance(); }

    // Empty when TZ was not set, in which case the destructor removes it again; the zone belongs
    // to the whole process and would reach later tests.
    std::optional<std::string> savedZone;
};

TEST_F(Times, DurationsHaveTwoDigitMinutesAndSecondsAndAsManyHoursAsNeeded) {
    const std::pair<long, std::string> durations[] = {{0, "0:00:00"},    {59, "0:00:59"},     {61, "0:01:01"},
                                                      {3661, "1:01:01"}, {36000, "10:00:00"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : durations) EXPECT_EQ(times().toTime(seconds), text);
}

TEST_F(Times, CalendarTimesAreLocalAndReadBack) {
    EXPECT_EQ(times().toString(TimeManager::RELEASE_DATE), "2018/10/22 11:00:00");
    EXPECT_EQ(times().toUnixTime("2018/10/22 11:00:00", TimeManager::formatList::DEFALUT), TimeManager::RELEASE_DATE);
    EXPECT_EQ(times().getCurrentTime(TimeManager::formatList::DATETIMECELL), "03/03(0)");
    EXPECT_EQ(times().getCurrentTime(TimeManager::formatList::TALKLISTCELL), "03月03日 12:00:00");
    EXPECT_EQ(times().getCurrentTimeForInteger(), static_cast<int>(NOW));
    EXPECT_EQ(times().toString(0, std::string(300, 'x')), "") << "too long for the buffer";
}

TEST_F(Times, TextThatDoesNotFitTheFormatIsZeroAndSaidOnce) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(times().toUnixTime("next Tuesday", TimeManager::formatList::DEFALUT), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "文字列からUnixTimeへの変換に失敗しました\n");
}

TEST_F(Times, DifferenceFromNowIsInWholeSecondsEitherWay) {
    EXPECT_EQ(times().diffCurrentTime(static_cast<long>(NOW) - 90), 90);
    // Now is 29.25 s short of this time. Cutting that difference would give -29; -30 needs the
    // clock cut to whole seconds before subtracting.
    EXPECT_EQ(times().diffCurrentTime(static_cast<long>(NOW) + 30), -30);
}

TEST(TexturePreload, EveryListedNameIsLoadedAheadInTableOrderRepeatsAndAll) {
    LogCapture log;
    const auto disk = std::make_shared<ReadNotingDisk>();
    TemporaryDirectory resources;
    // Four rows, but the one without a name is passed over, so three loads are due; b.png is
    // listed twice and read twice.
    std::ofstream(resources.path() / "FileName.csv") << "id,fileName\n1,b.png\n2,\n3,a.png\n4,b.png";
    for (const char* name : {"a.png", "b.png"}) ASSERT_TRUE(Image::blank(2, 2).savePng(resources.path() / name));
    TemporaryDirectory saves;
    Director engine(Platform{.resourceDirectory = resources.path(), .writableDirectory = saves.path(), .files = disk});

    TextureManager* preloader = TextureManager::getInstance();
    // Sleeps at least 2 ms a frame for up to 500 frames, so a loader that stalls fails the count
    // below after a second or so instead of hanging the run.
    for (int frame = 0; frame < 500 && preloader->getLoadedCount() < 3; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        engine.tick(1.0f / 60);
    }
    EXPECT_EQ(preloader->getLoadedCount(), 3);
    EXPECT_THAT(disk->getReads(), ElementsAre("FileName.csv", "b.png", "a.png", "b.png"));
}

/// One finger on a gesture listener, on a clock that moves only with the frames, which note what the listener saw.
class Gestures : public EngineTest {
protected:
    using Direction = EventListenerGesture::SwipeDirection;
    static constexpr Vec2 START{100, 100};
    static constexpr float FRAME = 1.0f / 60;

    Gestures() {
        platform.wallClock = [this] { return now; };
        start();
        listen(*listener);
    }

    void listen(EventListenerGesture& gestures) {
        gestures.onTap = [this](Vec2) { seen.push_back("tap"); };
        gestures.onLongTapBegan = [this](Vec2 at) {
            seen.push_back("long tap at " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
        };
        gestures.onLongTapEnded = [this](Vec2) { seen.push_back("long tap ended"); };
        gestures.onSwipe = [this](Direction way) { seen.push_back("swipe " + std::to_string(static_cast<int>(way))); };
    }

    void press() { ASSERT_TRUE(listener->onTouchBegan(at(START))); }
    void move(Vec2 by) { listener->onTouchMoved(at(START + by)); }
    void release() { listener->onTouchEnded(at(last)); }
    // Runs whole frames, so the time is rounded up: 0.02 s becomes two frames, about 0.033 s. The
    // clock moves before the tick, which therefore sees the new time.
    void hold(float seconds) {
        for (float held = 0; held < seconds; held += FRAME) {
            now += FRAME;
            engine->tick(FRAME);
        }
    }

    // Also moves last, which becomes the previous location of the next touch and the place where
    // release() lifts the finger.
    Touch at(Vec2 location) {
        const Touch touch{.location = location, .previousLocation = last, .startLocation = START};
        last = location;
        return touch;
    }

    double now = 1000;
    Vec2 last = START;
    std::vector<std::string> seen;
    RefPtr<EventListenerGesture> listener = EventListenerGesture::create();
};

TEST_F(Gestures, OneTouchIsATapALongTapOrASwipe) {
    using enum Direction;
    const std::string RIGHT_SWIPE = "swipe " + std::to_string(static_cast<int>(RIGHT));
    const std::string LEFT_SWIPE = "swipe " + std::to_string(static_cast<int>(LEFT));
    // 11 points make a swipe and 10.9 do not; 12 each way counts as horizontal; once a long tap
    // has begun, even 50 points no longer swipe.
    const struct {
        const char* name;
        float heldFirst;
        Vec2 moved;
        std::vector<std::string> seen;
    } touches[] = {
        {"quick tap", 0.05f, {}, {"tap"}},
        {"held still", 0.5f, {}, {"long tap at 100,100", "long tap ended"}},
        {"11 points right", 0.02f, {11, 0}, {RIGHT_SWIPE}},
        {"10.9 points up", 0.02f, {0, 10.9f}, {"tap"}},
        {"12 left and 12 up", 0.02f, {-12, 12}, {LEFT_SWIPE}},
        {"moved after a long tap", 0.5f, {0, -50}, {"long tap at 100,100", "long tap ended"}},
    };
    for (const auto& touch : touches) {
        SCOPED_TRACE(touch.name);
        seen.clear();
        press();
        hold(touch.heldFirst);
        move(touch.moved);
        release();
        EXPECT_EQ(seen, touch.seen);
    }
}

TEST_F(Gestures, LongTapBeginsAtThePollAfterTheThresholdAndASecondFingerIsRefused) {
    press();
    EXPECT_FALSE(listener->onTouchBegan(at({300, 300})));
    // Five frames, about 0.083 s; the next hold adds five more, to about 0.167 s, and the long tap
    // begins between the two.
    hold(0.07f);
    EXPECT_THAT(seen, testing::IsEmpty()) << "the poll at 0.05 s is too early";
    hold(0.08f);
    EXPECT_THAT(seen, ElementsAre("long tap at 100,100"));
    // A cancelled touch reports neither an end nor a tap, but it frees the listener for the next
    // press.
    listener->onTouchCancelled(at(START));
    EXPECT_THAT(seen, ElementsAre("long tap at 100,100"));
    press();
    release();
    EXPECT_THAT(seen, ElementsAre("long tap at 100,100", "tap"));
}

TEST_F(Gestures, ThresholdsOfZeroAreRefusedAndClonesKeepThemAndTheCallbacks) {
    listener->setSwipeThreshouldDistance(0);
    listener->setLongTapThreshouldSeconds(-1);
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(HasSubstr("setSwipeThreshouldDistance : "
                                      "EventListenerGesture::setSwipeThreshouldDistance can set over 0.0f!"),
                            HasSubstr("setLongTapThreshouldSeconds : "
                                      "EventListenerGesture::LongTapThreshouldTime can set over 0.0f!")));
    listener->setSwipeThreshouldDistance(30);
    listener->setLongTapThreshouldSeconds(1);
    listener = RefPtr<EventListenerGesture>(listener->clone());
    press();
    // At the thresholds the other tests use, 25 points would be a swipe and 0.5 s a long tap. A
    // plain tap shows that the clone took over 30 and 1 and still calls back into seen.
    move({25, 0});
    hold(0.5f);
    release();
    EXPECT_THAT(seen, ElementsAre("tap"));
    EXPECT_TRUE(listener->checkAvailable());
}

}  // namespace
