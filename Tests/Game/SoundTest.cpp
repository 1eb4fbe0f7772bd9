/*
 * Checks the game's music and effects by listening to what the mixer puts out. The disk gives the
 * game one and the same tone for its sound files, the recorder keeps the mixed samples, and the
 * fixture turns stretches of the recording into levels relative to that tone, so 0.5 means half
 * volume. As the tracks sound alike, the tests tell them apart by the engine's music name. Time
 * passes through the script's waits, so a stretch can be measured once they have gone past its
 * end.
 */
#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/SoundManager.h"
#include "Tests/Support/FaultyDisk.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/Tone.h"

namespace {

using Files = SoundManager::fileName;

/// The game's resources, except that every sound is the tone.
class ToneDisk : public FaultyDisk {
public:
    bool exists(const Path& path) override { return isSound(path) || FileSystem::exists(path); }
    std::optional<std::string> read(const Path& path) override { return isSound(path) ? tone : FileSystem::read(path); }

private:
    static bool isSound(const Path& path) { return path.extension() == ".mp3" || path.extension() == ".m4a"; }

    const std::string tone = Tone::file();
};

/// Keeps what the mixer makes, as a sound card would take it.
class Recorder : public AudioOutput {
public:
    // Appends the frames that are due. The fraction of a frame left over is carried in `owed`, so
    // that many short steps add up to the right length: two steps of 100.5 frames give 100 and
    // then 101.
    void advance(Mixer& mixer, float seconds) override {
        owed += seconds * SAMPLE_RATE;
        const auto frames = static_cast<std::size_t>(owed);
        owed -= static_cast<double>(frames);
        const std::size_t start = samples.size();
        samples.resize(start + frames * CHANNELS);
        mixer.mix(std::span(samples).subspan(start));
    }

    /// Seconds recorded so far.
    double now() const { return static_cast<double>(samples.size()) / CHANNELS / SAMPLE_RATE; }
    /// The root mean square of the whole cycles between two times.
    double rms(double from, double to) const {
        const auto first = static_cast<std::size_t>(from * SAMPLE_RATE);
        const auto last = static_cast<std::size_t>(to * SAMPLE_RATE);
        // Whole cycles make the result independent of where in a cycle the window begins. `from`
        // must not lie after `to`, as the difference is unsigned.
        const std::size_t cycles = std::max<std::size_t>((last - first) / Tone::CYCLE, 1);
        // NaN is near no number, so a test that measures past the recording fails instead of
        // reading beyond the samples.
        if ((first + cycles * Tone::CYCLE) * CHANNELS > samples.size()) return std::nan("not recorded yet");
        return Tone::rmsOf(std::span(samples).subspan(first * CHANNELS, cycles * Tone::CYCLE * CHANNELS));
    }

private:
    std::vector<float> samples;
    double owed = 0;
};

class Sound : public GameTest {
protected:
    Sound() {
        // Put in place before the restart, so that the new run works with this disk and this
        // output.
        platform.files = std::make_shared<ToneDisk>();
        platform.audio = recorder;
        restart();
        // The room starts its music two seconds in.
        enterRoom();
        play("wait 2.1");
    }

    /// The root mean square of each of several windows, from `start`, at a level relative to the tone's.
    std::vector<double> levels(double start, double window, int count, double margin = 0) const {
        // The margin is cut from both ends, so that a change of volume close to a window's edge is
        // not averaged in. With windows of 0.1 and a margin of 0.025, the second is measured from
        // 0.125 to 0.175 after `start`.
        std::vector<double> found;
        for (int i = 0; i < count; ++i) {
            const double from = start + i * window;
            found.push_back(recorder->rms(from + margin, from + window - margin) / Tone::RMS);
        }
        return found;
    }

    static SoundManager& sound() { return *SoundManager::getInstance(); }
    static AudioEngine& audio() { return director().audio(); }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

testing::Matcher<double> near(double level) {
    return testing::DoubleNear(level, 0.01);
}

TEST_F(Sound, RoomMusicLoopsWithoutAGapAndAPlainTrackEnds) {
    ASSERT_EQ(audio().getMusicName(), Files::BGM_GAME);
    const double start = recorder->now();
    play("wait 1");
    // Windows of four cycles, a hundred of them to the second, cross every seam of the loop.
    EXPECT_THAT(levels(start, 4.0 * Tone::CYCLE / SAMPLE_RATE, 100),
                testing::Each(near(SoundManager::BGM_GAME_VOLUME)));

    // `play` does not replace a track that is running, so the loop has to be stopped first.
    audio().stopMusic();
    sound().play(Files::BGM_STAGE_CLEAR, SoundManager::BGM_CLEAR_VOLUME);
    const double clear = recorder->now();
    play("wait 1");
    EXPECT_THAT(levels(clear + 0.05, Tone::SECONDS - 0.1, 1),
                testing::ElementsAre(near(SoundManager::BGM_CLEAR_VOLUME)));
    // The track is over by here. This window fits into the recorded second as long as the tone
    // lasts no more than 0.45 seconds.
    EXPECT_THAT(levels(clear + Tone::SECONDS + 0.05, 0.5, 1), testing::ElementsAre(near(0)));
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(Sound, FadeLowersTheMusicATenthAtATimeAndStopsItAtEightTenths) {
    const double start = recorder->now();
    sound().stopMusic(1);
    play("wait 1.2");
    std::vector<testing::Matcher<double>> steps;
    // The first lowering comes at once, so the first tenth of a second is heard at 9/10 of the
    // volume and the eighth at 2/10. The stop at 0.8 seconds leaves the last four windows silent.
    for (int step = 1; step <= 8; ++step) steps.push_back(near(SoundManager::BGM_GAME_VOLUME * (10 - step) / 10));
    steps.insert(steps.end(), 4, near(0));
    EXPECT_THAT(levels(start, 0.1, 12, 0.025), testing::ElementsAreArray(steps));
    EXPECT_FALSE(audio().isMusicPlaying());

    // The next track starts at its own volume, not at what the fade left.
    sound().play(Files::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), SoundManager::BGM_GAME_VOLUME);
}

TEST_F(Sound, EffectsAreHeardOnlyWhileTheyAreSwitchedOn) {
    // The recording holds the whole mix, so music would add to the levels measured for the
    // effects.
    audio().stopMusic();
    struct Case {
        bool onAtCall;
        bool onWhenDue;
        float delay;
        double heard;
    };
    // What counts is the setting when the effect is due: switched off at 0.1 seconds, one due at
    // 0.5 stays silent, and one asked for while effects were off is heard if they are on by then.
    // Without a delay both moments are the same.
    for (const auto& [onAtCall, onWhenDue, delay, heard] :
         {Case{true, true, 0, 0.5}, Case{false, false, 0, 0}, Case{true, true, 0.5f, 0.5}, Case{true, false, 0.5f, 0},
          Case{false, true, 0.5f, 0.5}}) {
        SCOPED_TRACE(testing::Message() << "on at the call " << onAtCall << ", when due " << onWhenDue << ", delay "
                                        << delay);
        DataManager::getInstance()->saveSeVolume(onAtCall ? DataManager::FULL_VOLUME : 0);
        const double start = recorder->now();
        if (delay > 0) {
            sound().soundEffect(Files::ITEM_GET, 0.5f, delay);
        } else {
            sound().soundEffect(Files::ITEM_GET, 0.5f);
        }
        play("wait 0.1");
        DataManager::getInstance()->saveSeVolume(onWhenDue ? DataManager::FULL_VOLUME : 0);
        play("wait 1.2");
        EXPECT_THAT(levels(start + delay + 0.05, Tone::SECONDS - 0.1, 1), testing::ElementsAre(near(heard)));
        EXPECT_THAT(levels(start + delay + Tone::SECONDS + 0.05, 0.3, 1), testing::ElementsAre(near(0)));
    }
}

TEST_F(Sound, TrackAskedForDuringMusicIsNotStartedButItsFactorIsKept) {
    sound().play(Files::BGM_STAGE_CLEAR, SoundManager::BGM_CLEAR_VOLUME);
    EXPECT_EQ(audio().getMusicName(), Files::BGM_GAME);
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), SoundManager::BGM_GAME_VOLUME);
    EXPECT_FLOAT_EQ(sound().getDefaultBgmVolume(), SoundManager::BGM_CLEAR_VOLUME);

    // With music switched off, a track still starts, silently.
    audio().stopMusic();
    DataManager::getInstance()->saveBgmVolume(0);
    sound().play(Files::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().getMusicVolume(), 0);
}

TEST_F(Sound, ChangeOfMusicStopsTheOldTrackAtEightTenthsAndStartsTheNewAtOneSecond) {
    sound().changeBackGroundMusic(Files::BGM_MINI_GAME_1, SoundManager::BGM_MINI_GAME_VOLUME);
    // The checks stand close around the events: 0.75 and 0.85 on either side of the stop at 0.8,
    // then 1.05 just after the new track's start.
    play("wait 0.75");
    EXPECT_EQ(audio().getMusicName(), Files::BGM_GAME);
    EXPECT_TRUE(audio().isMusicPlaying());
    play("wait 0.1");
    EXPECT_FALSE(audio().isMusicPlaying());
    play("wait 0.2");
    EXPECT_EQ(audio().getMusicName(), Files::BGM_MINI_GAME_1);
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), SoundManager::BGM_MINI_GAME_VOLUME);
    play("wait 1");
    EXPECT_FALSE(audio().isMusicPlaying()) << "a mini-game's track plays once";
}

TEST_F(Sound, LastStepOfAFadeLowersATrackStartedAfterTheStop) {
    sound().stopMusic(1);
    play("wait 0.85");
    ASSERT_FALSE(audio().isMusicPlaying());
    // The fade goes on after it has stopped the old track: a step falls between 0.85 and 0.95 and
    // takes a tenth from the track playing then.
    sound().play(Files::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    play("wait 0.1");
    EXPECT_NEAR(audio().getMusicVolume(), SoundManager::BGM_GAME_VOLUME * 0.9f, 1e-5);
}

TEST_F(Sound, SecondChangeWithinTheSecondIsTheOnlyTrackThatStarts) {
    sound().changeBackGroundMusic(Files::BGM_MINI_GAME_1, SoundManager::BGM_MINI_GAME_VOLUME);
    play("wait 0.1");
    sound().changeBackGroundMusic(Files::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    // The first change would have started its track at 1.0, the second does so at about 1.1.
    // Looking every tenth of a second up to 1.6 shows a wrong start even if it is put right later.
    for (int tenth = 0; tenth < 15; ++tenth) {
        play("wait 0.1");
        EXPECT_NE(audio().getMusicName(), Files::BGM_MINI_GAME_1) << "at " << tenth;
    }
    EXPECT_EQ(audio().getMusicName(), Files::BGM_GAME);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), SoundManager::BGM_GAME_VOLUME);
}

TEST_F(Sound, FadeOfNoTimeStopsTheMusicAtOnceAndAFadeWithoutMusicDoesNoHarm) {
    sound().stopMusic(0);
    play("wait 0.02");
    EXPECT_FALSE(audio().isMusicPlaying());
    sound().stopMusic();
    play("wait 1.1");
    EXPECT_FALSE(audio().isMusicPlaying());
}

}  // namespace
