/*
 * Turns each disk operation into POSIX or standard library calls and keeps no state, so
 * descriptors belong to the caller until `close`. A durable replacement is built from several of
 * them in order: `create`, `write` until all is out, `sync`, `close`, `rename`, then
 * `syncDirectory` for the name itself.
 */
#include "Engine/Storage/FileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

namespace engine {

bool FileSystem::exists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::optional<std::string> FileSystem::read(const Path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // An empty file reads as an empty string; one that has shrunk since its size was taken fails
    // here, as does one that can't be opened.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

namespace {

FileSystem::Facts factsOf(const struct stat& status) {
    return {.regular = S_ISREG(status.st_mode),
            .link = S_ISLNK(status.st_mode),
            .size = static_cast<std::uintmax_t>(status.st_size),
            .device = status.st_dev,
            .inode = status.st_ino};
}

}  // namespace

std::optional<FileSystem::Facts> FileSystem::inspect(const Path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return factsOf(status);
}

std::optional<FileSystem::Facts> FileSystem::inspectEntry(const Path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
    return factsOf(status);
}

int FileSystem::openForReading(const Path& path) {
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

std::optional<FileSystem::Facts> FileSystem::inspectOpened(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return std::nullopt;
    return factsOf(status);
}

long FileSystem::readSome(int descriptor, std::span<char> into) {
    return ::read(descriptor, into.data(), into.size());
}

bool FileSystem::makeDirectories(const Path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Folders that are there already are no error, so success is judged by the code, not by the
    // call's result.
    errno = error.value();
    return !error;
}

int FileSystem::create(const Path& path) {
    // O_EXCL fails with EEXIST even on a link that leads nowhere.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

long FileSystem::write(int descriptor, std::string_view bytes) {
    // May take only part of the bytes; the caller goes on from the count returned.
    return ::write(descriptor, bytes.data(), bytes.size());
}

bool FileSystem::sync(int descriptor) {
    // Flushes the bytes and the size needed to read them back, but need not flush the file times.
    return ::fdatasync(descriptor) == 0;
}

bool FileSystem::close(int descriptor) {
    return ::close(descriptor) == 0;
}

bool FileSystem::rename(const Path& from, const Path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool FileSystem::moveAside(const Path& from, const Path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Only a lack of support goes on to the link; EEXIST and the rest are final.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that can't rename without replacing: a hard link can't replace either.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    // The new name exists before the old one goes, so a crash in between leaves the file under
    // both names, never under neither.
    return ::unlink(from.c_str()) == 0;
}

bool FileSystem::syncDirectory(const Path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    // `close` comes first in the condition so that the descriptor is released even when the sync
    // failed.
    return ::close(descriptor) == 0 && synced;
}

bool FileSystem::remove(const Path& path) {
    return ::unlink(path.c_str()) == 0;
}

int FileSystem::openToLock(const Path& path, bool mayMake) {
    const int access = mayMake ? O_RDWR | O_CREAT : O_RDONLY;
    return ::open(path.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
}

int FileSystem::openFolder(const Path& path) {
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool FileSystem::lock(int descriptor) {
    // The lock belongs to this opening of the file, so a second opening conflicts with it even
    // within the same process.
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

}  // namespace engine
