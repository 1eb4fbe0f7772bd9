#include "Engine/Core/Platform.h"

#include <SDL.h>
#include <dlfcn.h>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <string_view>

namespace engine {

Language systemLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    std::string_view code = locales && locales->language ? locales->language : "";
    // These outrank LANG, but SDL does not look at them.
    for (const char* variable : {"LC_MESSAGES", "LC_ALL"}) {
        if (const char* value = std::getenv(variable); value && *value) code = value;
    }
    code = code.substr(0, code.find_first_of("_.@"));
    if (code == "ja") return Language::JAPANESE;
    return code == "ko" ? Language::KOREAN : Language::ENGLISH;
}

void returnLargeBlocksToSystem() {
#ifdef __GLIBC__
    // glibc raises its threshold for mapping a block of its own each time such a block is freed, up to 32 MiB. Past
    // that, pictures come from the heap, whose middle is never handed back, and the game grows with every close-up
    // of larger pictures than the last. A fixed threshold keeps them mapped, and unmapped again when freed.
    constexpr int SMALLEST_MAPPED_BLOCK = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, SMALLEST_MAPPED_BLOCK);
#endif
}

double systemTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::filesystem::path installationDirectory() {
    Dl_info library{};
    if (dladdr(reinterpret_cast<void*>(&installationDirectory), &library) == 0) return {};
    std::error_code ignored;
    return std::filesystem::canonical(library.dli_fname, ignored).parent_path();
}

std::filesystem::path userDataDirectory(const std::string& application) {
    // Relative ones would lead into whatever folder the program was started in.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / application;
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::filesystem::path(home) / ".local/share" / application;
    return {};
}

}  // namespace engine
