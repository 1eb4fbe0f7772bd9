#include "Engine/Storage/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Engine/Core/Log.h"

namespace engine {

std::optional<SaveFolderLock> SaveFolderLock::take(const std::filesystem::path& folder) {
    // Rather than the current folder, whoever's it is.
    if (folder.empty()) {
        logError("the save folder's name is empty: give the name of a folder to keep progress in");
        return std::nullopt;
    }
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path path = folder / FILE_NAME;
    const auto unguarded = [&folder](int reason) {
        logError("the save folder %s can't be locked (%s); playing on without", folder.c_str(), std::strerror(reason));
        return SaveFolderLock(-1);
    };
    // Never through a link: the lock file is ours, and in the folder.
    int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0 && (errno == EACCES || errno == EROFS))
        descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return unguarded(errno);
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return SaveFolderLock(descriptor);
    const int reason = errno;
    ::close(descriptor);
    if (reason == EWOULDBLOCK) {
        logError("the save folder %s is in use by another copy of the game", folder.c_str());
        return std::nullopt;
    }
    return unguarded(reason);
}

SaveFolderLock::~SaveFolderLock() {
    if (descriptor >= 0) ::close(descriptor);
}

}  // namespace engine
