#include "Engine/Storage/FileUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>

#include "Engine/Core/Log.h"

namespace engine {

FileUtils::FileUtils(FileSystem& disk, Path resourceDirectory, Path writableDirectory)
    : disk(disk),
      resourceDirectory(std::move(resourceDirectory)),
      writableDirectory(std::move(writableDirectory)),
      searchPaths{this->resourceDirectory} {
    if (const auto list = disk.read(this->writableDirectory / REPLACEMENT_LIST)) {
        logDebug("finishing the replacement of saved files that the last run began");
        std::vector<std::string> names;
        std::istringstream lines(*list);
        for (std::string name; std::getline(lines, name);) names.push_back(name);
        finishReplacing(names);
    }
}

void FileUtils::addSearchPath(const Path& folder) {
    searchPaths.push_back(resourceDirectory / folder);
}

std::optional<FileUtils::Path> FileUtils::findResource(const std::string& name) {
    if (const auto known = foundResources.find(name); known != foundResources.end()) return known->second;
    for (const Path& folder : searchPaths) {
        if (Path path = folder / name; disk.exists(path)) return foundResources[name] = std::move(path);
    }
    return std::nullopt;
}

std::optional<FileUtils::Path> FileUtils::requireResource(const std::string& name) {
    auto path = findResource(name);
    if (!path) reportBadResource(name, "no such file");
    return path;
}

std::optional<std::string> FileUtils::readResource(const std::string& name) {
    const auto path = requireResource(name);
    if (!path) return std::nullopt;
    auto bytes = disk.read(*path);
    if (!bytes) reportBadResource(name, "can't be read");
    return bytes;
}

void FileUtils::reportBadResource(const std::string& name, const std::string& problem, const std::string& wantedBy) {
    if (!reportedResources.insert(name).second) return;
    if (wantedBy.empty()) return logError("%s: %s", name.c_str(), problem.c_str());
    logError("%s: %s, for %s", name.c_str(), problem.c_str(), wantedBy.c_str());
}

std::optional<std::string> FileUtils::readSaved(const std::string& name) {
    const Path path = writableDirectory / name;
    auto bytes = disk.read(path);
    if (bytes) {
        onDisk[name] = *bytes;
    } else if (disk.exists(path)) {
        setAsideDamaged(name, "it can't be read");
    }
    return bytes;
}

bool FileUtils::save(const std::string& name, const std::string& bytes) {
    if (const auto known = onDisk.find(name); known != onDisk.end() && known->second == bytes) return true;

    const Path draft = draftOf(name);
    if (!disk.makeDirectories(writableDirectory) || !writeDurably(draft, bytes) ||
        !disk.rename(draft, writableDirectory / name)) {
        reportFailedSave(name);
        disk.remove(draft);
        return false;
    }
    // The file is in place either way, and some file systems can't sync a folder.
    disk.syncDirectory(writableDirectory);
    onDisk[name] = bytes;
    return true;
}

bool FileUtils::saveTogether(const SavedFiles& files) {
    SavedFiles changed;
    std::ranges::copy_if(files, std::back_inserter(changed), [this](const auto& file) {
        const auto known = onDisk.find(file.first);
        return known == onDisk.end() || known->second != file.second;
    });
    if (changed.size() <= 1)
        return std::ranges::all_of(changed, [this](const auto& file) { return save(file.first, file.second); });

    std::vector<std::string> names;
    bool drafted = disk.makeDirectories(writableDirectory);
    for (const auto& [name, bytes] : changed) {
        drafted = drafted && writeDurably(draftOf(name), bytes);
        names.push_back(name);
    }
    // The list in place is the moment of the change: from then on the next run finishes it, whatever happens.
    std::string list;
    for (const std::string& name : names) list += name + '\n';
    const Path listDraft = draftOf(REPLACEMENT_LIST);
    if (!drafted || !writeDurably(listDraft, list) || !disk.rename(listDraft, writableDirectory / REPLACEMENT_LIST)) {
        std::string named;
        for (const std::string& name : names) named += (named.empty() ? "" : ", ") + name;
        reportFailedSave(named);
        for (const std::string& name : names) disk.remove(draftOf(name));
        disk.remove(listDraft);
        return false;
    }
    disk.syncDirectory(writableDirectory);
    if (!finishReplacing(names)) return false;
    for (const auto& [name, bytes] : changed) onDisk[name] = bytes;
    return true;
}

bool FileUtils::finishReplacing(const std::vector<std::string>& names) {
    bool replaced = true;
    for (const std::string& name : names) {
        // A draft that is gone was put in place before the last run ended.
        if (disk.exists(draftOf(name)) && !disk.rename(draftOf(name), writableDirectory / name)) {
            reportFailedSave(name);
            replaced = false;
        }
    }
    disk.syncDirectory(writableDirectory);
    // Kept when a draft is still to go in, so that the next run tries again.
    if (replaced) disk.remove(writableDirectory / REPLACEMENT_LIST);
    disk.syncDirectory(writableDirectory);
    return replaced;
}

void FileUtils::reportFailedSave(const std::string& names) {
    logError("could not save %s in %s: %s", names.c_str(), writableDirectory.c_str(), std::strerror(errno));
    if (onSaveFailure) onSaveFailure();
}

bool FileUtils::writeDurably(const Path& path, std::string_view bytes) {
    const int file = disk.create(path);
    if (file < 0) return false;
    while (!bytes.empty()) {
        const long written = disk.write(file, bytes);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes.remove_prefix(written);
    }
    if (bytes.empty() && disk.sync(file)) return disk.close(file);
    const int reason = errno;
    disk.close(file);
    errno = reason;
    return false;
}

void FileUtils::setAsideDamaged(const std::string& name, const std::string& problem) {
    const Path path = writableDirectory / name;
    const bool kept = disk.rename(path, writableDirectory / (name + ".damaged"));
    logError("%s is damaged (%s) and starts afresh; the old one %s kept as %s.damaged", path.c_str(), problem.c_str(),
             kept ? "is" : "could not be", name.c_str());
    onDisk.erase(name);
}

}  // namespace engine
