#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "Engine/Storage/FileSystem.h"

namespace engine {

/// Finds resources through the search paths, and keeps saved files in the writable directory.
class FileUtils {
public:
    using Path = std::filesystem::path;

    FileUtils(FileSystem& disk, Path resourceDirectory, Path writableDirectory);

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
    /// Moves a saved file that can't be used to NAME.damaged, and says so.
    void setAsideDamaged(const std::string& name, const std::string& problem);

private:
    /// Names the files whose drafts are to replace them; while it is on disk, the replacement is under way.
    static constexpr char REPLACEMENT_LIST[] = "replacing.list";

    bool writeDurably(const Path& path, std::string_view bytes);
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
    std::function<void()> onSaveFailure;
};

}  // namespace engine
