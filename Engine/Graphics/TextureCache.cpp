/*
 * Keeps one Texture a name and fills it by three routes: on first use, through a loader thread, or
 * by a burst of helper threads. Worker threads only turn paths into images; textures, requests and
 * completions are touched on the engine's thread, where collectLoaded hands finished images over.
 * The mutex guards just the two queues between them. trim advances the frame count that the
 * textures' stamps are compared with.
 */
#include "Engine/Graphics/TextureCache.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

#include "Engine/Core/Log.h"
#include "Engine/Storage/FileUtils.h"

namespace engine {
namespace {

/// Linux lets a thread be nice from 0, as all start, to 19, the most yielding.
constexpr int LOADING_AHEAD_NICENESS = 10;

/// Loading ahead must not take the processor from the frames that it is there to spare.
void yieldToTheEngineThread() {
#ifdef __linux__
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), LOADING_AHEAD_NICENESS);
#endif
}

}  // namespace

// Nothing is decoded here: a new texture holds only its path. The map keeps a reference, so the
// plain pointer stays good until the name is removed, or longer if someone else holds one.
Texture* TextureCache::get(const std::string& name) {
    if (const auto known = textures.find(name); known != textures.end()) {
        // Pictures loaded ahead are wanted by nothing in particular until they are used.
        if (known->second->wantedBy.empty()) known->second->wantedBy = files.getRequester();
        return known->second;
    }
    const auto path = files.requireResource(name);
    if (!path) return nullptr;
    return textures[name] = new Texture(*this, name, *path, files.getRequester());
}

void TextureCache::addImageAsync(const std::string& name, Completion completion) {
    if (!files.findResource(name)) return logDebug("no picture \"%s\" to load ahead", name.c_str());
    Texture* texture = get(name);
    // The request's own reference keeps the texture alive if its name is removed before the
    // decoding is done.
    requests.push_back({texture, std::move(completion)});
    {
        const std::lock_guard lock(mutex);
        toDecode.push_back(texture->path);
    }
    workArrived.notify_one();
    // The thread starts with the first request. A notification sent before it waits is not lost,
    // since the wait looks at the queue first.
    if (!loader.joinable()) loader = std::jthread([this](const std::stop_token& stop) { runLoader(stop); });
}

void TextureCache::decodeTogether(const std::vector<std::string>& names) {
    std::vector<Texture*> wanted;
    for (const std::string& name : names) {
        const auto known = textures.find(name);
        if (known != textures.end() && !known->second->isLoaded()) wanted.push_back(known->second);
    }
    std::sort(wanted.begin(), wanted.end());
    // A name given twice would otherwise be decoded twice.
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    if (wanted.empty()) return;

    // This thread only waits, since it has the uploads of them all still to do.
    std::vector<std::optional<Image>> decoded(wanted.size());
    std::atomic<std::size_t> next = 0;
    const auto decodeNext = [&] {
        // The counter gives each index to one thread, so every slot of `decoded` has a single
        // writer and needs no lock.
        for (std::size_t i = next++; i < wanted.size(); i = next++) decoded[i] = decode(wanted[i]->path);
        Image::releaseThreadState();
    };
    {
        // Three pictures on eight cores take three threads, twenty take eight. The core count may
        // be reported as 0, hence the floor of 1.
        const std::size_t helpers =
            std::min<std::size_t>(wanted.size(), std::max(1u, std::thread::hardware_concurrency()));
        // Leaving this block joins the threads, so the results are complete when they are read
        // below.
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(decodeNext);
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (decoded[i]) wanted[i]->accept(std::move(decoded[i]));
    }
}

void TextureCache::runLoader(const std::stop_token& stop) {
    yieldToTheEngineThread();
    std::unique_lock lock(mutex);
    // After a stop request the wait still returns true if paths are queued, so the stop is checked
    // separately to leave them undone.
    while (workArrived.wait(lock, stop, [this] { return !toDecode.empty(); }) && !stop.stop_requested()) {
        const auto path = std::move(toDecode.front());
        toDecode.pop_front();
        // Decoding runs unlocked, so that the engine's thread can queue and collect meanwhile.
        lock.unlock();
        auto image = decode(path);
        lock.lock();
        // A failed decoding is queued as well, because results are matched to requests by position
        // alone.
        decoded.push_back(std::move(image));
    }
    Image::releaseThreadState();
}

void TextureCache::collectLoaded() {
    std::deque<std::optional<Image>> finished;
    {
        const std::lock_guard lock(mutex);
        // Swapping keeps the lock short and releases it before the completions run: one that calls
        // addImageAsync would otherwise wait for a mutex its own thread holds.
        finished.swap(decoded);
    }
    for (auto& image : finished) {
        const Request request = std::move(requests.front());
        requests.pop_front();
        request.texture->accept(std::move(image));
        if (request.completion) request.completion(request.texture);
    }
}

void TextureCache::trim() {
    ++frame;
    std::size_t bytes = getByteCount();
    if (bytes <= budget) return;

    std::vector<Texture*> idle;
    for (const auto& [name, texture] : textures) {
        // A texture stamped in frame 10 is kept when the count becomes 11 and is idle at 12, so
        // what was just drawn is not dropped.
        if (texture->isLoaded() && texture->lastUsed + 1 < frame) idle.push_back(texture);
    }
    std::ranges::sort(idle, {}, &Texture::lastUsed);
    for (Texture* texture : idle) {
        // With a budget of 32 MB and 40 MB held, idle textures of 6 and 5 MB leave 34 and then 29,
        // and the rest stay.
        if (bytes <= budget) return;
        bytes -= texture->getByteCount();
        texture->unload();
    }
}

std::size_t TextureCache::getByteCount() const {
    std::size_t bytes = 0;
    for (const auto& [name, texture] : textures) bytes += texture->getByteCount();
    return bytes;
}

// Runs on several threads at once, so it must keep away from the textures, the requests and the
// frame count.
std::optional<Image> TextureCache::decode(const std::filesystem::path& path) const {
    const auto bytes = files.fileSystem().read(path);
    return bytes ? Image::decode(*bytes) : std::nullopt;
}

void TextureCache::reportDamaged(const Texture& texture) {
    files.reportBadResource(texture.name, "not a picture that can be decoded", texture.wantedBy);
}

}  // namespace engine
