// The engine's other threads: work handed over from any thread, the picture loader and the audio device. Run under
// ThreadSanitizer as well (see docs/robustness.md), where a race fails them.

#include <atomic>
#include <cstdlib>
#include <thread>

#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Tone.h"

namespace {

using testing::ElementsAreArray;

constexpr float FRAME = 1.0f / 60;

class Threads : public EngineTest {
protected:
    /// Ticks the engine without letting time pass, so that only other threads move things on, until `done` holds.
    template <class Done>
    bool tickUntil(Done done, double seconds = 5) {
        for (double waited = 0; waited < seconds; waited += 0.002) {
            if (done()) return true;
            engine->tick(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
};

TEST_F(Threads, WorkHandedOverRunsOnTheEngineThreadInTheOrderEachThreadGaveIt) {
    constexpr int CALLERS = 4;
    constexpr int CALLS = 300;
    start();
    const auto engineThread = std::this_thread::get_id();
    // Touched by the handed-over work alone, so on the engine's thread alone.
    std::vector<std::vector<int>> received(CALLERS);
    bool allOnEngineThread = true;
    std::atomic<int> finishedCallers = 0;
    {
        std::vector<std::jthread> callers;
        for (int caller = 0; caller < CALLERS; ++caller) {
            callers.emplace_back([&, caller] {
                for (int call = 0; call < CALLS; ++call) {
                    Director::performOnEngineThread([&, caller, call] {
                        allOnEngineThread &= std::this_thread::get_id() == engineThread;
                        received[caller].push_back(call);
                    });
                }
                ++finishedCallers;
            });
        }
        ASSERT_TRUE(tickUntil([&] { return finishedCallers == CALLERS; }));
    }
    engine->tick(FRAME);

    std::vector<int> everyCall(CALLS);
    std::iota(everyCall.begin(), everyCall.end(), 0);
    for (const auto& calls : received) EXPECT_THAT(calls, ElementsAreArray(everyCall));
    EXPECT_TRUE(allOnEngineThread);
}

TEST_F(Threads, WorkHandedOverWhileTheEngineEndsIsDroppedNotRunOnTheNextOne) {
    start();
    std::atomic<bool> stop = false;
    std::atomic<int> ranOnSecondEngine = 0;
    const Director* second = nullptr;
    std::jthread caller([&] {
        while (!stop) Director::performOnEngineThread([&] { ranOnSecondEngine += &director() == second; });
    });
    engine->tick(FRAME);
    engine.reset();
    // A call that finds no engine does nothing.
    Director::performOnEngineThread([] { ADD_FAILURE() << "ran without an engine"; });
    stop = true;
    caller.join();
    start();
    second = &*engine;
    engine->tick(FRAME);
    EXPECT_EQ(ranOnSecondEngine, 0);
}

TEST_F(Threads, PicturesDecodeAheadAndAnEngineThatEndsMeanwhileWaitsForItsLoader) {
    constexpr int PICTURES = 12;
    for (int picture = 0; picture < PICTURES; ++picture) {
        ASSERT_TRUE(Image::blank(256, 256).savePng(resources.path() / ("p" + std::to_string(picture) + ".png")));
    }
    start();
    std::vector<std::string> loaded;
    for (int picture = 0; picture < PICTURES; ++picture) {
        director().textures().addImageAsync("p" + std::to_string(picture) + ".png",
                                            [&](Texture* texture) { loaded.push_back(texture->getName()); });
    }
    ASSERT_TRUE(tickUntil([&] { return loaded.size() == PICTURES; }));
    EXPECT_EQ(director().textures().getByteCount(), PICTURES * 256 * 256 * sizeof(Color));
    EXPECT_EQ(loaded.front(), "p0.png");
    EXPECT_EQ(loaded.back(), "p11.png");

    // Now the engine goes while its loader is busy.
    for (int picture = 0; picture < PICTURES; ++picture) {
        director().textures().remove("p" + std::to_string(picture) + ".png");
        director().textures().addImageAsync("p" + std::to_string(picture) + ".png", [](Texture*) {});
    }
    engine.reset();
}

TEST_F(Threads, TheDeviceMixesOnItsOwnThreadWhileTheGamePlaysAndStopsSounds) {
    // SDL's disk driver stands in for a sound card: it calls for sound at the card's pace, on a thread of its own.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    writeResource("tone.wav", Tone::file());
    platform.audio = std::make_shared<SpeakerOutput>();
    start();
    AudioEngine& audio = director().audio();
    audio.playMusic("tone.wav", /*loops=*/true);
    ASSERT_TRUE(audio.isMusicPlaying());
    for (int change = 0; change < 50; ++change) {
        audio.playEffect("tone.wav");
        audio.setMusicVolume(change % 2 ? 0.5f : 1.0f);
        change % 5 ? audio.resumeMusic() : audio.pauseMusic();
        engine->tick(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    audio.playMusic("tone.wav", /*loops=*/false);
    // No time passes on the engine's clock, so only the device can play the tone to its end.
    EXPECT_TRUE(tickUntil([&] { return !audio.isMusicPlaying(); }));
    engine.reset();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
}

}  // namespace
