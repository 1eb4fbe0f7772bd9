#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "Engine/Storage/FileSystem.h"

namespace engine {

class SaveFolderLock;

/// Finds resources through the search paths, and keeps saved files in the writable directory.
class FileUtils {
public:
    using Path = std::filesystem::path;

    /// With a `guard`, saves only while the lock holds the writable directory; without one, as in tests, always.
    FileUtils(FileSystem& disk, Path resourceDirectory, Path writableDirectory,
              std::shared_ptr<SaveFolderLock> guard = nullptr);

    /// Adds a folder, relative to the resource directory, after those already there.
    void addSearchPath(const Path& folder);
    /// The first match along the search paths, if any.
    std::optional<Path> findResource(const std::string& name);
    /// As `findResource`, but reports a name that is nowhere; once, however often it is asked for.
    std::optional<Path> requireResource(const std::string& name);
    std::optional<std::string> readResource(const std::string& name);
    /// Reports a resource that can't be used; once for each name. The report names what wanted it, if that is known.
    void reportBadResource(const std::string& name, const std::string& problem) {
        reportBadResource(name, problem, requester);
    }
    void reportBadResource(const std::string& name, const std::string& problem, const std::string& wantedBy);
    /// What is asking for resources now, such as a node of a scene file that is being read; empty when unknown.
    const std::string& getRequester() const { return requester; }
    void setRequester(std::string name) { requester = std::move(name); }
    FileSystem& fileSystem() const { return disk; }

    /// No file that the game saves comes near this size; a larger one is damaged, and is not read.
    static constexpr std::uintmax_t LARGEST_SAVED_FILE = std::uintmax_t{1} << 20;

    std::optional<std::string> readSaved(const std::string& name);
    /// Replaces a saved file so that, whatever happens meanwhile, it is either wholly old or wholly new. A failure is
    /// logged and leaves the old one.
    bool save(const std::string& name, const std::string& bytes);
    using SavedFiles = std::vector<std::pair<std::string, std::string>>;
    /// Replaces several saved files so that, whatever happens meanwhile, they are either all old or all new: a run that
    /// ends halfway leaves a list of them, and the next finishes the replacement. A failure is logged and leaves the
    /// old ones.
    bool saveTogether(const SavedFiles& files);
    /// Runs after every save that fails, once the failure is logged.
    void setSaveFailureHandler(std::function<void()> handler) { onSaveFailure = std::move(handler); }
    /// Keeps a saved file that can't be used as NAME.damaged, where an older one moves on to NAME.damaged.2 or the
    /// next free number, and says so. One that can't be kept aside is not saved over until it can be.
    void setAsideDamaged(const std::string& name, const std::string& problem);
    /// Keeps the file NAME of the folder as NAME.damaged, as `setAsideDamaged` does. The name it is kept under, if it
    /// could be kept; `note` tells of an older one that moved on.
    static std::optional<std::string> keepAside(FileSystem& disk, const Path& writableDirectory,
                                                const std::string& name, std::string& note);

private:
    /// Names the files whose drafts are to replace them; while it is on disk, the replacement is under way.
    static constexpr char REPLACEMENT_LIST[] = "replacing.list";

    /// None when there is nothing to read, or when it is more than `most` bytes or not a file, as `problem` then says.
    std::optional<std::string> readAtMost(const Path& path, std::uintmax_t most, std::string& problem);
    std::optional<std::string> readOpened(int file, std::uintmax_t most, std::string& problem);
    bool writeDurably(const Path& path, std::string_view bytes);
    /// Whether the file in place holds these bytes, as this run last read or wrote it.
    bool isOnDisk(const std::string& name, const std::string& bytes);
    void remember(const std::string& name, std::string bytes);
    /// Nothing is moved in a folder that this run may not save in.
    std::optional<std::string> keepAside(const std::string& name, std::string& note) {
        if (!isGuarded()) return std::nullopt;
        return keepAside(disk, writableDirectory, name, note);
    }
    /// Whether this run may save in the folder; if not, `errno` says why.
    bool isGuarded();
    /// Those that are not on disk already; those held back by damage that is in the way are named in `blocked`.
    SavedFiles filesToWrite(const SavedFiles& files, std::string& blocked);
    /// False while a damaged file that could not be kept aside is still in the way.
    bool isClearOfDamage(const std::string& name);
    /// Keeps aside anything at the name that is neither a file nor a link, as damaged; false while it is still there.
    bool isClearOfNonFile(const std::string& name);
    Path draftOf(const std::string& name) const { return writableDirectory / (name + ".new"); }
    /// Of files named as "a, b".
    void reportFailedSave(const std::string& names);
    /// Puts the drafts of the listed files in their places, and then drops the list.
    bool finishReplacing(const std::vector<std::string>& names);

    FileSystem& disk;
    Path resourceDirectory;
    Path writableDirectory;
    std::vector<Path> searchPaths;
    std::map<std::string, Path> foundResources;
    std::set<std::string> reportedResources;
    std::string requester;
    /// What each saved file is known to hold, so that it need not be written again.
    std::map<std::string, std::string> onDisk;
    /// Damaged files that are still where the game would save.
    std::set<std::string> unkeptDamage;
    std::function<void()> onSaveFailure;
    std::shared_ptr<SaveFolderLock> guard;
};

}  // namespace engine
