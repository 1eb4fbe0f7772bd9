/*
 * Plays a test tone through the mixer and judges the result by its level. Mixing and skipping both
 * move running voices on, so the tests keep count of the cycles or seconds already used up and
 * work out what is left of the tone.
 */
#include "Engine/Audio/Mixer.h"
#include "Tests/Support/Tone.h"

namespace {

using engine::CHANNELS;
using engine::Mixer;
using testing::DoubleNear;

std::unique_ptr<engine::AudioDecoder> tone() {
    return engine::AudioDecoder::open(std::make_shared<const std::string>(Tone::file()));
}

/// The level of what the mixer makes over the next cycles of the tone, relative to the tone's own.
double levelOver(Mixer& mixer, int cycles) {
    std::vector<float> samples(static_cast<std::size_t>(cycles) * Tone::CYCLE * CHANNELS);
    mixer.mix(samples);
    return Tone::rmsOf(samples) / Tone::RMS;
}

TEST(Mixer, VoicesAddUpAndTheSumIsClipped) {
    Mixer mixer;
    mixer.play(tone(), 0.5f);
    mixer.play(tone(), 0.25f);
    // Both voices start together, so their waves line up and the levels add: 0.5 + 0.25 = 0.75 of
    // the tone.
    EXPECT_THAT(levelOver(mixer, 40), DoubleNear(0.75, 0.005));

    Mixer loud;
    for (int voice = 0; voice < 4; ++voice) loud.play(tone(), 1);
    std::vector<float> samples(4410);
    loud.mix(samples);
    EXPECT_EQ(*std::ranges::max_element(samples), 1.0f);
    EXPECT_EQ(*std::ranges::min_element(samples), -1.0f);
}

TEST(Mixer, PausedOrHeldVoiceKeepsItsPlace) {
    for (const bool holdAll : {false, true}) {
        SCOPED_TRACE(holdAll ? "mixer held" : "voice paused");
        Mixer mixer;
        const Mixer::VoiceId voice = mixer.play(tone(), 1);
        EXPECT_THAT(levelOver(mixer, 40), DoubleNear(1, 0.005));
        holdAll ? mixer.setSuspended(true) : mixer.setPaused(voice, true);
        // Had the voice moved on in silence, these 200 cycles would be missing from the remainder
        // checked below.
        EXPECT_EQ(levelOver(mixer, 200), 0);
        holdAll ? mixer.setSuspended(false) : mixer.setPaused(voice, false);
        EXPECT_TRUE(mixer.isPlaying(voice));
        // What was left of the tone, and then nothing.
        EXPECT_THAT(levelOver(mixer, Tone::CYCLES - 40), DoubleNear(1, 0.005));
        EXPECT_EQ(levelOver(mixer, 40), 0);
        EXPECT_FALSE(mixer.isPlaying(voice));
    }
}

TEST(Mixer, WithNobodyListeningSoundsStillEndAndLoopsGoOn) {
    Mixer mixer;
    const Mixer::VoiceId once = mixer.play(tone(), 1);
    const Mixer::VoiceId loop = mixer.play(tone(), 1, /*loops=*/true);
    mixer.skip(Tone::SECONDS - 0.05);
    EXPECT_TRUE(mixer.isPlaying(once));
    // The voice has 0.05 seconds left: a full second would end it if a held mixer let time pass,
    // and 0.1 seconds after the release do.
    mixer.setSuspended(true);
    mixer.skip(1);
    mixer.setSuspended(false);
    EXPECT_TRUE(mixer.isPlaying(once));
    mixer.skip(0.1);
    EXPECT_FALSE(mixer.isPlaying(once));
    mixer.skip(10);
    EXPECT_TRUE(mixer.isPlaying(loop));
}

}  // namespace
