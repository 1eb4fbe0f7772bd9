#include "Engine/Audio/AudioOutput.h"

#include <SDL.h>

#include <utility>

#include "Engine/Core/Log.h"

namespace engine {
namespace {

constexpr Uint16 FRAMES_PER_BUFFER = 1024;

void fillBuffer(void* mixer, Uint8* buffer, int byteCount) {
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(buffer), byteCount / sizeof(float)});
}

}  // namespace

void SpeakerOutput::willPlay(Mixer& mixer, const std::string&) {
    if (std::exchange(openingTried, true)) return;
    const SDL_AudioSpec format{.freq = SAMPLE_RATE,
                               .format = AUDIO_F32SYS,
                               .channels = CHANNELS,
                               .samples = FRAMES_PER_BUFFER,
                               .callback = fillBuffer,
                               .userdata = &mixer};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!device) logDebug("playing silently, for want of an audio device: %s", SDL_GetError());
    setSuspended(false);
}

void SpeakerOutput::advance(Mixer& mixer, float seconds) {
    if (!device) mixer.skip(seconds);
}

void SpeakerOutput::setSuspended(bool suspended) {
    if (device) SDL_PauseAudioDevice(device, suspended);
}

void SpeakerOutput::close() {
    if (device) SDL_CloseAudioDevice(std::exchange(device, 0));
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
