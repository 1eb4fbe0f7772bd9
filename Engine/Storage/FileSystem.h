#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The operations that touch the disk, one system call each, so that a test can fail any of them. Those that can fail
/// return false, or -1 for a count or a descriptor, and leave the reason in `errno`.
class FileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    virtual bool exists(const Path& path);
    /// May be called from any thread.
    virtual std::optional<std::string> read(const Path& path);

    virtual bool makeDirectories(const Path& path);
    virtual int create(const Path& path);
    virtual long write(int descriptor, std::string_view bytes);
    virtual bool sync(int descriptor);
    virtual bool close(int descriptor);
    virtual bool rename(const Path& from, const Path& to);
    virtual bool syncDirectory(const Path& path);
    virtual bool remove(const Path& path);
};

}  // namespace engine
