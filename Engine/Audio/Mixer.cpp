/*
 * Keeps the playing voices in a map by id and moves them on in one of two ways: `mix` decodes and
 * sums them into a buffer, while `skip` only counts time against their durations. Both drop the
 * voices that have ended. The mutex guards the map and `decoded`, and `mixVoice` relies on its
 * caller holding it.
 */
#include "Engine/Audio/Mixer.h"

#include <algorithm>

namespace engine {
namespace {
/// From silence to full volume in 20 ms.
constexpr float GAIN_STEP = 1 / (0.02f * SAMPLE_RATE * CHANNELS);
}  // namespace

Mixer::VoiceId Mixer::play(std::unique_ptr<AudioDecoder> sound, float volume, bool loops) {
    if (!sound) return 0;
    const std::lock_guard lock(mutex);
    voices.emplace(++lastId, Voice{std::move(sound), volume, loops});
    return lastId;
}

void Mixer::stop(VoiceId id) {
    const std::lock_guard lock(mutex);
    voices.erase(id);
}

void Mixer::setVolume(VoiceId id, float volume) {
    const std::lock_guard lock(mutex);
    if (const auto voice = voices.find(id); voice != voices.end()) voice->second.volume = volume;
}

void Mixer::setPaused(VoiceId id, bool paused) {
    const std::lock_guard lock(mutex);
    if (const auto voice = voices.find(id); voice != voices.end()) voice->second.paused = paused;
}

bool Mixer::isPlaying(VoiceId id) const {
    const std::lock_guard lock(mutex);
    const auto voice = voices.find(id);
    return voice != voices.end() && !voice->second.paused;
}

void Mixer::setSuspended(bool hold) {
    const std::lock_guard lock(mutex);
    suspended = hold;
}

void Mixer::mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    const std::lock_guard lock(mutex);
    if (suspended) return;
    for (auto voice = voices.begin(); voice != voices.end();) {
        voice = voice->second.paused || mixVoice(voice->second, samples) ? std::next(voice) : voices.erase(voice);
    }
    for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
}

bool Mixer::mixVoice(Voice& voice, std::span<float> samples) {
    decoded.resize(samples.size());
    std::size_t count = voice.sound->read(decoded);
    // A loop shorter than the buffer may rewind several times: with room for 2048 samples and 500
    // left, it reads 500, rewinds and goes on from there. A sound that yields nothing after a
    // rewind would spin forever, so it ends instead.
    while (voice.loops && count < samples.size()) {
        voice.sound->rewind();
        const std::size_t more = voice.sound->read(std::span(decoded).subspan(count));
        if (more == 0) break;
        count += more;
    }
    for (std::size_t i = 0; i < count; ++i) {
        // The gain moves by at most 1/1764 a sample, so going from 1 to 0.5 takes 882 samples, or
        // 10 ms of stereo.
        voice.gain += std::clamp(voice.volume - voice.gain, -GAIN_STEP, GAIN_STEP);
        samples[i] += decoded[i] * voice.gain;
    }
    // A sound that ends exactly with the buffer stays for one more call, which reads nothing and
    // drops it.
    return count == samples.size();
}

void Mixer::skip(double seconds) {
    const std::lock_guard lock(mutex);
    if (suspended) return;
    for (auto entry = voices.begin(); entry != voices.end();) {
        Voice& voice = entry->second;
        if (!voice.paused) voice.skipped += seconds;
        entry = voice.loops || voice.skipped < voice.sound->getDuration() ? std::next(entry) : voices.erase(entry);
    }
}

}  // namespace engine
