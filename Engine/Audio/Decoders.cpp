/*
 * Loads the decoders' library once, on a helper thread, and opens decoders through the factory it
 * hands over. Each opening goes through `loadedDecoders`, which starts the load if nobody has and
 * blocks until it is done. A failed load is kept too, as null, so it is not tried again.
 */
#include "Engine/Audio/Decoders.h"

#include <dlfcn.h>

#include <future>
#include <mutex>

#include "Engine/Core/Log.h"
#include "Engine/Core/Platform.h"

namespace engine {
namespace {

std::once_flag loadingStarted;
std::shared_future<const DecoderFactory*> loading;

const DecoderFactory* loadedDecoders() {
    // `std::call_once` returns only once the assignment is complete, so `loading` is valid below,
    // whichever thread began it.
    startLoadingDecoders();
    return loading.get();
}

}  // namespace

const DecoderFactory* loadDecoders(const std::filesystem::path& path) {
    // Never closed: decoders may be in use until the process ends.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    using Get = const DecoderFactory* (*)();
    auto* get = library ? reinterpret_cast<Get>(dlsym(library, DECODER_FACTORY_FUNCTION)) : nullptr;
    const DecoderFactory* factory = get ? get() : nullptr;
    if (!factory) {
        // Null when the library and its function were found but the function returned no factory;
        // the path is logged then.
        const char* reason = dlerror();
        logError("cannot load the sound and video decoders, so the game plays silently: %s",
                 reason ? reason : path.c_str());
    }
    return factory;
}

void startLoadingDecoders() {
    std::call_once(loadingStarted, [] {
        loading = std::async(std::launch::async, [] {
                      return loadDecoders(installationDirectory() / DECODER_LIBRARY);
                  }).share();
    });
}

bool decodersAvailable() {
    return loadedDecoders() != nullptr;
}

std::unique_ptr<AudioDecoder> AudioDecoder::open(const MediaFile& file) {
    const DecoderFactory* decoders = loadedDecoders();
    return decoders ? decoders->openAudio(file) : nullptr;
}

std::unique_ptr<VideoDecoder> VideoDecoder::open(const MediaFile& file) {
    const DecoderFactory* decoders = loadedDecoders();
    return decoders ? decoders->openVideo(file) : nullptr;
}

}  // namespace engine
