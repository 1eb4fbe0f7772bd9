#pragma once

#include <memory>
#include <string>

#include "Engine/Storage/FileSystem.h"

namespace engine {

/// Keeps other copies of the program off a save folder for as long as it lives: an advisory lock on a file in the
/// folder, which the system lets go of when its holder ends, however it ends. A copy saves only while `isHeld`.
class SaveFolderLock {
public:
    using Path = FileSystem::Path;
    static constexpr char FILE_NAME[] = "playing.lock";

    /// Makes the folder if it is not there. None, once it is said why, while another copy holds the folder or when
    /// the folder's name is empty. Whatever else is at the lock file's name is kept aside as a damaged file is, and a
    /// new one made. A folder where none can be made, such as a read-only one, is played on without a lock, and so
    /// without saving.
    static std::shared_ptr<SaveFolderLock> take(const Path& folder,
                                                std::shared_ptr<FileSystem> disk = std::make_shared<FileSystem>());

    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    ~SaveFolderLock();

    /// Whether the lock file at the folder's name is still the one locked, in the folder that was locked; one that
    /// is gone is made and locked again. Once not, never again, which is said once; `errno` then says why.
    bool isHeld();

private:
    enum class Outcome { LOCKED, IN_USE, FAILED };

    SaveFolderLock(std::shared_ptr<FileSystem> disk, Path folder) : disk(std::move(disk)), folder(std::move(folder)) {}
    /// Locks the folder itself, which no deleting, replacing or moving of the files in it can undo. Not every file
    /// system can lock a folder; the lock file is enough there, as long as it is left alone.
    Outcome lockFolder();
    /// Opens and locks the file at the lock's name, after keeping aside what can't be locked there if `mayKeepAside`.
    /// When it fails, `errno` says why.
    Outcome lockFile(bool mayKeepAside);
    /// The lock file, for writing where it can be; -1 when it can't be opened, and `errno` says why.
    int openFile();
    /// Whether what is there now was kept aside.
    bool keepAside(const std::string& problem);
    /// As `keepAside`, for what could not be opened for this `reason`, which `errno` keeps when nothing is there.
    bool keepAsideUnopenable(int reason);
    void lose(const std::string& why);

    std::shared_ptr<FileSystem> disk;
    Path folder;
    /// Of the folder and the lock file, as they were when they were locked.
    FileSystem::Facts lockedFolder;
    FileSystem::Facts lockedFile;
    int descriptor = -1;
    int folderDescriptor = -1;
    /// Why nothing may be saved, once that is so.
    int refusal = 0;
};

}  // namespace engine
