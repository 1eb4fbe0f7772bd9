#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// The operations that touch the disk, one system call each, so that a test can fail any of them. Those that can fail
/// return false, or -1 for a count or a descriptor, and leave the reason in `errno`.
class FileSystem {
public:
    using Path = std::filesystem::path;

    /// What a path leads to, without reading it.
    struct Facts {
        bool regular = false;
        /// Only where a link is not followed.
        bool link = false;
        std::uintmax_t size = 0;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;

        /// Whether both are of one file, whatever has been done to its name or its bytes meanwhile.
        bool isSameFileAs(const Facts& other) const { return device == other.device && inode == other.inode; }
    };

    virtual ~FileSystem() = default;

    virtual bool exists(const Path& path);
    /// May be called from any thread.
    virtual std::optional<std::string> read(const Path& path);
    /// Of whatever the path leads to; none when there is nothing there.
    virtual std::optional<Facts> inspect(const Path& path);
    /// Of the path itself: a link there is told as one, not followed.
    virtual std::optional<Facts> inspectEntry(const Path& path);
    /// Opens whatever the path leads to for reading, at once: a pipe does not wait for a writer.
    virtual int openForReading(const Path& path);
    /// Of what the descriptor has open, which no renaming of its path can change.
    virtual std::optional<Facts> inspectOpened(int descriptor);
    /// At most as many bytes as `into` holds; 0 at the end.
    virtual long readSome(int descriptor, std::span<char> into);

    virtual bool makeDirectories(const Path& path);
    /// A new file, never one that is there already nor one that a link leads to.
    virtual int create(const Path& path);
    virtual long write(int descriptor, std::string_view bytes);
    virtual bool sync(int descriptor);
    virtual bool close(int descriptor);
    virtual bool rename(const Path& from, const Path& to);
    /// As `rename`, but fails with EEXIST rather than replace anything.
    virtual bool moveAside(const Path& from, const Path& to);
    virtual bool syncDirectory(const Path& path);
    virtual bool remove(const Path& path);

    /// A file to hold a lock on, made if `mayMake` and it is not there: never reached through a link, and never waited
    /// for, as opening a FIFO would. Writable only where it may be made.
    virtual int openToLock(const Path& path, bool mayMake);
    /// A folder, to hold a lock on; through a link, as the folder's name is used everywhere else.
    virtual int openFolder(const Path& path);
    /// An exclusive lock, which the system drops when the descriptor is closed; fails with EWOULDBLOCK at once rather
    /// than wait for another holder.
    virtual bool lock(int descriptor);
};

}  // namespace engine
