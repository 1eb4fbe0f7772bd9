#pragma once

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/Storage/FileSystem.h"

// What the readers' fuzz targets share. Each target is a libFuzzer entry point; built without libFuzzer, the same
// target replays the inputs that it is given (see Replay.cpp).

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzzing {

inline std::string bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A broken promise of the reader under test ends the run, so that the fuzzer keeps the input.
inline void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

/// Damaged input is what the readers are fed here, and they report every piece of it.
inline void silenceLog() {
    if (std::getenv("FUZZ_LOG")) return;
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
}

/// A disk in memory, which starts empty and never fails, so that an input costs no system calls.
class MemoryDisk : public engine::FileSystem {
public:
    void put(const Path& path, std::string bytes) { files[path] = std::move(bytes); }
    const std::string* find(const Path& path) const {
        const auto file = files.find(path);
        return file == files.end() ? nullptr : &file->second;
    }

    bool exists(const Path& path) override { return files.contains(path); }
    std::optional<std::string> read(const Path& path) override {
        const std::string* bytes = find(path);
        return bytes ? std::optional(*bytes) : std::nullopt;
    }
    std::optional<Facts> inspect(const Path& path) override {
        const std::string* bytes = find(path);
        return bytes ? std::optional(Facts{.regular = true, .size = bytes->size()}) : std::nullopt;
    }
    std::optional<Facts> inspectEntry(const Path& path) override { return inspect(path); }
    int openForReading(const Path& path) override {
        if (!files.contains(path)) return errno = ENOENT, -1;
        readers[++lastDescriptor] = {path, 0};
        return lastDescriptor;
    }
    std::optional<Facts> inspectOpened(int descriptor) override { return inspect(readers.at(descriptor).first); }
    long readSome(int descriptor, std::span<char> into) override {
        auto& [path, offset] = readers.at(descriptor);
        const std::string& bytes = files.at(path);
        const std::size_t count = std::min(into.size(), bytes.size() - std::min(offset, bytes.size()));
        std::copy_n(bytes.begin() + static_cast<long>(offset), count, into.begin());
        offset += count;
        return static_cast<long>(count);
    }
    bool makeDirectories(const Path&) override { return true; }
    int create(const Path& path) override {
        drafts[++lastDescriptor] = {path, ""};
        return lastDescriptor;
    }
    long write(int descriptor, std::string_view bytes) override {
        drafts.at(descriptor).second += bytes;
        return static_cast<long>(bytes.size());
    }
    bool sync(int) override { return true; }
    bool close(int descriptor) override {
        if (readers.erase(descriptor) > 0) return true;
        auto& [path, bytes] = drafts.at(descriptor);
        files[path] = std::move(bytes);
        drafts.erase(descriptor);
        return true;
    }
    bool rename(const Path& from, const Path& to) override {
        const auto file = files.find(from);
        if (file == files.end()) return false;
        files[to] = std::move(file->second);
        files.erase(from);
        return true;
    }
    bool moveAside(const Path& from, const Path& to) override {
        if (files.contains(to)) return errno = EEXIST, false;
        return rename(from, to);
    }
    bool syncDirectory(const Path&) override { return true; }
    bool remove(const Path& path) override { return files.erase(path) > 0; }

private:
    std::map<Path, std::string> files;
    std::map<int, std::pair<Path, std::string>> drafts;
    /// The file each open descriptor reads, and how far it has read.
    std::map<int, std::pair<Path, std::size_t>> readers;
    int lastDescriptor = 2;
};

}  // namespace fuzzing
