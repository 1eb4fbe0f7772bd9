// The least that any program showing a phone-sized picture through SDL's renderer costs on this machine: it opens a
// 640 x 1136 window, shows one full-screen picture every frame, as fast as it can, and notes each frame in the same
// log format as the game's `--frame-log`. The benchmark holds the game's figures against these.
//
//     windmere-floor PICTURE FRAMES LOG

#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 1136;

long long microsecondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration_cast<std::chrono::microseconds>(to - from).count();
}

long long nanosecondsSince1970() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

long long threadMicroseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1000000LL + time.tv_nsec / 1000;
}

long peakKibibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // NOLINT(cppcoreguidelines-pro-type-union-access): glibc declares it in a union
}

int fail(const char* what) {
    std::fprintf(stderr, "windmere-floor: %s: %s\n", what, SDL_GetError());
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: windmere-floor PICTURE FRAMES LOG\n");
        return EXIT_FAILURE;
    }
    const int frames = std::atoi(argv[2]);
    std::FILE* log = std::fopen(argv[3], "w");
    if (!log) return fail("can't write the log");

    // As the game asks for them.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("no video");
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return fail("no window");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return fail("no renderer");
    SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
    if (!picture) return fail("no picture");

    for (int frame = 0; frame < frames; ++frame) {
        const auto begun = std::chrono::steady_clock::now();
        const long long processorBegun = threadMicroseconds();
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        }
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        const auto worked = std::chrono::steady_clock::now();
        const long long processorWorked = threadMicroseconds();
        SDL_RenderPresent(renderer);
        const auto shown = std::chrono::steady_clock::now();
        std::fprintf(log, "frame %lld %lld %lld %lld %ld\n", nanosecondsSince1970(), microsecondsBetween(begun, worked),
                     processorWorked - processorBegun, microsecondsBetween(worked, shown), peakKibibytes());
    }
    std::fprintf(log, "peak %ld\n", peakKibibytes());
    std::fclose(log);
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
