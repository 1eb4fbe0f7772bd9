// A plain race between an audio callback, which SDL runs on the device's thread, and the main thread. Built only under
// ThreadSanitizer, where its test expects the race to be reported through Tests/tsan.supp: whatever the suppressions
// hide of SDL must leave visible the code of ours that SDL calls.

#include <SDL.h>

#include <cstdlib>

namespace {

int shared = 0;  // Written by both threads, unguarded on purpose.

void fill(void* /*userdata*/, Uint8* buffer, int byteCount) {
    SDL_memset(buffer, 0, byteCount);
    ++shared;
}

}  // namespace

int main() {
    // The disk driver stands in for a sound card, calling back at its pace on a thread of its own.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return 2;
    SDL_AudioSpec format{};
    format.freq = 44100;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = 512;
    format.callback = fill;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device == 0) return 2;
    SDL_PauseAudioDevice(device, 0);
    for (int tick = 0; tick < 100; ++tick) {
        shared = -1;
        SDL_Delay(10);
    }
    SDL_CloseAudioDevice(device);
    SDL_Quit();
    return 0;
}
