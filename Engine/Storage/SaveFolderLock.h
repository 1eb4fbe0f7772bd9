#pragma once

#include <filesystem>
#include <optional>
#include <utility>

namespace engine {

/// Keeps other copies of the program off a save folder for as long as it lives: an advisory lock on a file in the
/// folder, which the system lets go of when its holder ends, however it ends.
class SaveFolderLock {
public:
    static constexpr char FILE_NAME[] = "playing.lock";

    /// Makes the folder if it is not there. None, once it is said why, while another copy holds the folder or when
    /// the folder's name is empty. A folder
    /// where no lock file can be made, being read-only, is played on without one, since nothing can be saved there.
    static std::optional<SaveFolderLock> take(const std::filesystem::path& folder);

    SaveFolderLock(SaveFolderLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    SaveFolderLock& operator=(SaveFolderLock&& other) noexcept {
        std::swap(descriptor, other.descriptor);
        return *this;
    }
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    ~SaveFolderLock();

private:
    explicit SaveFolderLock(int descriptor) : descriptor(descriptor) {}

    int descriptor;
};

}  // namespace engine
