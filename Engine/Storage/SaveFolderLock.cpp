#include "Engine/Storage/SaveFolderLock.h"

#include <cerrno>
#include <cstring>

#include "Engine/Core/Log.h"
#include "Engine/Storage/FileUtils.h"

namespace engine {
namespace {

/// Something kept aside, or a lock file that another copy replaced between the opening and the locking, is tried
/// again; this many times, and then the folder is played on without a lock.
constexpr int ATTEMPTS = 4;

std::string describeUnopenable(int reason) {
    switch (reason) {
        case ELOOP: return "it is a link";
        case EISDIR: return "it is a folder";
        case ENXIO: return "it is a socket";
        default: return std::string("it can't be opened: ") + std::strerror(reason);
    }
}

bool isSameFile(const std::optional<FileSystem::Facts>& found, const FileSystem::Facts& known) {
    return found && found->isSameFileAs(known);
}

}  // namespace

std::shared_ptr<SaveFolderLock> SaveFolderLock::take(const Path& folder, std::shared_ptr<FileSystem> disk) {
    // Rather than the current folder, whoever's it is.
    if (folder.empty()) {
        logError("the save folder's name is empty: give the name of a folder to keep progress in");
        return nullptr;
    }
    disk->makeDirectories(folder);
    std::shared_ptr<SaveFolderLock> lock(new SaveFolderLock(std::move(disk), folder));
    Outcome outcome = lock->lockFolder();
    if (outcome != Outcome::IN_USE) outcome = lock->lockFile(true);
    if (outcome == Outcome::IN_USE) {
        logError("the save folder %s is in use by another copy of the game", folder.c_str());
        return nullptr;
    }
    if (outcome == Outcome::FAILED) {
        lock->refusal = errno != 0 ? errno : ENOLCK;
        logError("the save folder %s can't be locked (%s); playing on without a lock, and so without saving",
                 folder.c_str(), std::strerror(lock->refusal));
    }
    return lock;
}

SaveFolderLock::~SaveFolderLock() {
    if (descriptor >= 0) disk->close(descriptor);
    if (folderDescriptor >= 0) disk->close(folderDescriptor);
}

bool SaveFolderLock::isHeld() {
    if (refusal == 0) {
        const Path path = folder / FILE_NAME;
        const auto file = disk->inspectEntry(path);
        const bool gone = !file && errno == ENOENT;
        if (!isSameFile(disk->inspect(folder), lockedFolder)) {
            lose("the folder at its name is not the one that was locked");
        } else if (isSameFile(file, lockedFile)) {
            return true;
        } else if (!gone && folderDescriptor < 0) {
            // Another copy may have been and gone behind the file that is there now.
            lose(std::string(FILE_NAME) + " was replaced");
        } else if (lockFile(/*mayKeepAside=*/folderDescriptor >= 0) != Outcome::LOCKED) {
            lose(std::string(FILE_NAME) +
                 " was deleted or replaced, and could not be locked again: " + std::strerror(errno));
        } else {
            // While the folder itself is locked, no other copy has come in meanwhile.
            logDebug("%s was deleted or replaced, and is locked again", path.c_str());
            return true;
        }
    }
    errno = refusal;
    return false;
}

SaveFolderLock::Outcome SaveFolderLock::lockFolder() {
    const int opened = disk->openFolder(folder);
    if (opened < 0) return Outcome::FAILED;
    if (disk->lock(opened)) {
        folderDescriptor = opened;
        return Outcome::LOCKED;
    }
    const int reason = errno;
    disk->close(opened);
    errno = reason;
    return reason == EWOULDBLOCK ? Outcome::IN_USE : Outcome::FAILED;
}

SaveFolderLock::Outcome SaveFolderLock::lockFile(bool mayKeepAside) {
    const auto folderNow = disk->inspect(folder);
    if (!folderNow) return Outcome::FAILED;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        const int file = openFile();
        if (file < 0) {
            if (!mayKeepAside || !keepAsideUnopenable(errno)) return Outcome::FAILED;
            continue;
        }
        const auto opened = disk->inspectOpened(file);
        if (!opened || !opened->regular) {
            disk->close(file);
            errno = EEXIST;
            if (!mayKeepAside || !keepAside("it is not a plain file")) return Outcome::FAILED;
            continue;
        }
        if (!disk->lock(file)) {
            const int reason = errno;
            disk->close(file);
            errno = reason;
            return reason == EWOULDBLOCK ? Outcome::IN_USE : Outcome::FAILED;
        }
        // Another copy may have put a file of its own at the name meanwhile, and locked that.
        if (!isSameFile(disk->inspectEntry(folder / FILE_NAME), *opened)) {
            disk->close(file);
            continue;
        }
        if (descriptor >= 0) disk->close(descriptor);
        descriptor = file;
        lockedFile = *opened;
        lockedFolder = *folderNow;
        return Outcome::LOCKED;
    }
    errno = EBUSY;
    return Outcome::FAILED;
}

int SaveFolderLock::openFile() {
    const Path path = folder / FILE_NAME;
    const int file = disk->openToLock(path, true);
    if (file >= 0 || (errno != EACCES && errno != EROFS)) return file;
    // A lock file that can't be written is as good as any, and in a folder where nothing can be made it is the only
    // one there can be.
    const int cantMake = errno;
    const int readable = disk->openToLock(path, false);
    if (readable < 0 && errno == ENOENT) errno = cantMake;
    return readable;
}

bool SaveFolderLock::keepAsideUnopenable(int reason) {
    // Where there is nothing to keep aside, the folder is what stands in the way.
    if (!disk->inspectEntry(folder / FILE_NAME)) {
        errno = reason;
        return false;
    }
    return keepAside(describeUnopenable(reason));
}

bool SaveFolderLock::keepAside(const std::string& problem) {
    std::string note;
    const auto kept = FileUtils::keepAside(*disk, folder, FILE_NAME, note);
    if (!kept) return false;
    logError("%s is damaged (%s) and starts afresh; the old one is kept as %s%s", (folder / FILE_NAME).c_str(),
             problem.c_str(), kept->c_str(), note.c_str());
    return true;
}

void SaveFolderLock::lose(const std::string& why) {
    logError("the save folder %s is no longer this copy's to save in (%s); nothing more is saved", folder.c_str(),
             why.c_str());
    refusal = ENOLCK;
    for (int* held : {&descriptor, &folderDescriptor}) {
        if (*held >= 0) disk->close(*held);
        *held = -1;
    }
}

}  // namespace engine
