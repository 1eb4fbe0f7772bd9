#pragma once

#include <cstdint>
#include <string>

#include "Engine/Audio/Mixer.h"

namespace engine {

/// Where sound goes. This base is silence: sounds take their time, and nobody hears them.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Called just before a file starts to play.
    virtual void willPlay(Mixer& /*mixer*/, const std::string& /*fileName*/) {}
    /// Called every tick.
    virtual void advance(Mixer& mixer, float seconds) { mixer.skip(seconds); }
    virtual void setSuspended(bool /*suspended*/) {}
    /// Called before the mixer goes.
    virtual void close() {}
};

/// The system's audio device, opened for the first sound. Where there is none, it is silence.
class SpeakerOutput : public AudioOutput {
public:
    void willPlay(Mixer& mixer, const std::string& fileName) override;
    void advance(Mixer& mixer, float seconds) override;
    void setSuspended(bool suspended) override;
    void close() override;

private:
    std::uint32_t device = 0;
    bool openingTried = false;
};

}  // namespace engine
