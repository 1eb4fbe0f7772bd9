#pragma once

#include <limits>

#include "Engine/Storage/FileSystem.h"

/// A disk as a game leaves it that is killed once it has replaced a number of files.
struct KilledAfter : engine::FileSystem {
    bool rename(const Path& from, const Path& to) override { return --filesLeft < 0 || FileSystem::rename(from, to); }

    int filesLeft = std::numeric_limits<int>::max();
};
