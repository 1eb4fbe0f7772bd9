#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "Engine/Graphics/Texture.h"

namespace engine {

class FileUtils;

/// Shares pictures by name, decodes them ahead on a thread of its own, and keeps their memory within a budget.
class TextureCache {
public:
    using Completion = std::function<void(Texture*)>;

    explicit TextureCache(FileUtils& files) : files(files) {}

    /// Null, and reported, when there is no such file.
    Texture* get(const std::string& name);
    /// Decodes a picture in the background, and calls `completion` on the engine's thread. A name that is no file is
    /// only noted in the debug log, and gets no completion.
    void addImageAsync(const std::string& name, Completion completion);
    void remove(const std::string& name) { textures.erase(name); }
    /// Decodes side by side, on other threads, those of these known pictures that are not in memory, so that a scene
    /// with several new pictures opens in the time of its largest rather than of all of them. Any that fail are left
    /// to their first use, which reports them.
    void decodeTogether(const std::vector<std::string>& names);

    /// Once a frame: takes over what the loader thread has finished.
    void collectLoaded();
    /// Once a frame: beyond the budget, drops the pixels that have gone unused for longest.
    void trim();
    void setBudget(std::size_t bytes) { budget = bytes; }
    std::size_t getByteCount() const;

private:
    friend class Texture;

    struct Request {
        RefPtr<Texture> texture;
        Completion completion;
    };

    std::optional<Image> decode(const std::filesystem::path& path) const;
    void reportDamaged(const Texture& texture);
    std::uint64_t getFrame() const { return frame; }
    void runLoader(const std::stop_token& stop);

    FileUtils& files;
    std::map<std::string, RefPtr<Texture>> textures;
    std::size_t budget = 32 << 20;
    std::uint64_t frame = 0;
    /// In the order of `toDecode` and `decoded`, which are all that the loader thread sees.
    std::deque<Request> requests;

    std::mutex mutex;
    std::condition_variable_any workArrived;
    std::deque<std::filesystem::path> toDecode;
    std::deque<std::optional<Image>> decoded;
    std::jthread loader;
};

}  // namespace engine
