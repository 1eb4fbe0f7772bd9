#include "Engine/Audio/AudioOutput.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "Engine/Core/Log.h"

namespace engine {
namespace {

constexpr Uint16 FRAMES_PER_BUFFER = 1024;

void fillBuffer(void* mixer, Uint8* buffer, int byteCount) {
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(buffer), byteCount / sizeof(float)});
}

[[gnu::format(printf, 5, 6)]] void logAlsaComplaint(const char* /*file*/, int /*line*/, const char* /*function*/,
                                                    int /*error*/, const char* format, ...) {
    char line[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    logDebug("ALSA: %s", line);
}

/// Where there is no sound card, ALSA writes several lines to standard error before SDL gets to say so once. They go
/// to the debug log instead. SDL loads the same library later, so the handler holds for it.
void quietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(logAlsaComplaint);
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
    quietenAlsa();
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
