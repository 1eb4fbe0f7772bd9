#include <cmath>
#include <numbers>

#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/SoundManager.h"
#include "Tests/Support/FaultyDisk.h"
#include "Tests/Support/GameTest.h"

namespace {

using Files = SoundManager::fileName;

/// 441 Hz repeats every 100 samples, so a tone of whole cycles loops without a seam and a window of whole cycles
/// measures it exactly.
constexpr int CYCLE = SAMPLE_RATE / 441;
constexpr int TONE_CYCLES = 110;
constexpr double TONE_SECONDS = double{TONE_CYCLES} * CYCLE / SAMPLE_RATE;
constexpr double AMPLITUDE = 0.5;
/// Of the tone at full volume.
const double TONE_RMS = AMPLITUDE / std::numbers::sqrt2;

/// A stereo WAV file of the tone, 16 bits a sample.
std::string toneFile() {
    const auto frames = static_cast<std::uint32_t>(TONE_CYCLES * CYCLE);
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> (8 * byte) & 0xff);
    };
    bytes += "RIFF";
    put(36 + frames * 4, 4);
    bytes += "WAVEfmt ";
    put(16, 4), put(1, 2), put(CHANNELS, 2), put(SAMPLE_RATE, 4), put(SAMPLE_RATE * 4, 4), put(4, 2), put(16, 2);
    bytes += "data";
    put(frames * 4, 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const double phase = 2 * std::numbers::pi * frame / CYCLE;
        const auto sample = static_cast<std::int16_t>(std::lround(AMPLITUDE * 32767 * std::sin(phase)));
        put(static_cast<std::uint16_t>(sample), 2), put(static_cast<std::uint16_t>(sample), 2);
    }
    return bytes;
}

/// The game's resources, except that every sound is the tone.
class ToneDisk : public FaultyDisk {
public:
    bool exists(const Path& path) override { return isSound(path) || FileSystem::exists(path); }
    std::optional<std::string> read(const Path& path) override { return isSound(path) ? tone : FileSystem::read(path); }

private:
    static bool isSound(const Path& path) { return path.extension() == ".mp3" || path.extension() == ".m4a"; }

    const std::string tone = toneFile();
};

/// Keeps what the mixer makes, as a sound card would take it.
class Recorder : public AudioOutput {
public:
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
        const std::size_t cycles =
            std::max<std::size_t>((static_cast<std::size_t>(to * SAMPLE_RATE) - first) / CYCLE, 1);
        double sum = 0;
        for (std::size_t i = first * CHANNELS; i < (first + cycles * CYCLE) * CHANNELS; ++i) {
            sum += double{samples.at(i)} * samples.at(i);
        }
        return std::sqrt(sum / static_cast<double>(cycles * CYCLE * CHANNELS));
    }

private:
    std::vector<float> samples;
    double owed = 0;
};

class Sound : public GameTest {
protected:
    Sound() {
        platform.files = std::make_shared<ToneDisk>();
        platform.audio = recorder;
        restart();
        // The room starts its music two seconds in.
        enterRoom();
        play("wait 2.1");
    }

    /// The root mean square of each of several windows, from `start`, at a level relative to the tone's.
    std::vector<double> levels(double start, double window, int count, double margin = 0) const {
        std::vector<double> found;
        for (int i = 0; i < count; ++i) {
            const double from = start + i * window;
            found.push_back(recorder->rms(from + margin, from + window - margin) / TONE_RMS);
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
    EXPECT_THAT(levels(start, 4.0 * CYCLE / SAMPLE_RATE, 100), testing::Each(near(SoundManager::BGM_GAME_VOLUME)));

    audio().stopMusic();
    sound().play(Files::BGM_STAGE_CLEAR, SoundManager::BGM_CLEAR_VOLUME);
    const double clear = recorder->now();
    play("wait 1");
    EXPECT_THAT(levels(clear + 0.05, TONE_SECONDS - 0.1, 1),
                testing::ElementsAre(near(SoundManager::BGM_CLEAR_VOLUME)));
    EXPECT_THAT(levels(clear + TONE_SECONDS + 0.05, 0.5, 1), testing::ElementsAre(near(0)));
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(Sound, FadeLowersTheMusicATenthAtATimeAndStopsItAtEightTenths) {
    const double start = recorder->now();
    sound().stopMusic(1);
    play("wait 1.2");
    std::vector<testing::Matcher<double>> steps;
    for (int step = 1; step <= 8; ++step) steps.push_back(near(SoundManager::BGM_GAME_VOLUME * (10 - step) / 10));
    steps.insert(steps.end(), 4, near(0));
    EXPECT_THAT(levels(start, 0.1, 12, 0.025), testing::ElementsAreArray(steps));
    EXPECT_FALSE(audio().isMusicPlaying());

    // The next track starts at its own volume, not at what the fade left.
    sound().play(Files::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), SoundManager::BGM_GAME_VOLUME);
}

TEST_F(Sound, EffectsAreHeardOnlyWhileTheyAreSwitchedOn) {
    audio().stopMusic();
    struct Case {
        bool onAtCall;
        bool onWhenDue;
        float delay;
        double heard;
    };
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
        EXPECT_THAT(levels(start + delay + 0.05, TONE_SECONDS - 0.1, 1), testing::ElementsAre(near(heard)));
        EXPECT_THAT(levels(start + delay + TONE_SECONDS + 0.05, 0.3, 1), testing::ElementsAre(near(0)));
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

TEST_F(Sound, FadeOfNoTimeStopsTheMusicAtOnceAndAFadeWithoutMusicDoesNoHarm) {
    sound().stopMusic(0);
    play("wait 0.02");
    EXPECT_FALSE(audio().isMusicPlaying());
    sound().stopMusic();
    play("wait 1.1");
    EXPECT_FALSE(audio().isMusicPlaying());
}

}  // namespace
