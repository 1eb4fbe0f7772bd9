#pragma once

#include <mutex>

#include "Tests/Support/FaultyDisk.h"

/// A disk that notes the name of every file read from it, in order.
class ReadNotingDisk : public FaultyDisk {
public:
    std::optional<std::string> read(const Path& path) override {
        auto bytes = FileSystem::read(path);
        const std::lock_guard lock(mutex);
        if (bytes) reads.push_back(path.filename());
        return bytes;
    }
    std::vector<std::string> getReads() {
        const std::lock_guard lock(mutex);
        return reads;
    }

private:
    std::mutex mutex;
    std::vector<std::string> reads;
};
