#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "Engine/Audio/Decoders.h"

namespace engine {

/// Adds up the sounds that are playing, decoding them as it goes. Safe to use from any thread.
class Mixer {
public:
    /// Never 0, so that 0 can stand for no voice. Operations on a voice that has ended do nothing.
    using VoiceId = int;

    VoiceId play(std::unique_ptr<AudioDecoder> sound, float volume, bool loops = false);
    void stop(VoiceId id);
    void setVolume(VoiceId id, float volume);
    void setPaused(VoiceId id, bool paused);
    bool isPlaying(VoiceId id) const;
    /// Holds every voice where it is.
    void setSuspended(bool hold);

    void mix(std::span<float> samples);
    /// Lets time pass when nobody listens, so that sounds still end.
    void skip(double seconds);

private:
    struct Voice {
        std::unique_ptr<AudioDecoder> sound;
        float volume;
        bool loops;
        /// Trails `volume`, so that a change does not click.
        float gain = volume;
        double skipped = 0;
        bool paused = false;
    };

    /// Returns whether the voice goes on.
    bool mixVoice(Voice& voice, std::span<float> samples);

    mutable std::mutex mutex;
    std::map<VoiceId, Voice> voices;
    std::vector<float> decoded;
    VoiceId lastId = 0;
    bool suspended = false;
};

}  // namespace engine
