#include "Engine/Storage/FileUtils.h"

#include <cerrno>
#include <cstring>

#include "Engine/Core/Log.h"

namespace engine {

FileUtils::FileUtils(FileSystem& disk, Path resourceDirectory, Path writableDirectory)
    : disk(disk),
      resourceDirectory(std::move(resourceDirectory)),
      writableDirectory(std::move(writableDirectory)),
      searchPaths{this->resourceDirectory} {}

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

void FileUtils::reportBadResource(const std::string& name, const std::string& problem) {
    if (reportedResources.insert(name).second) logError("%s: %s", name.c_str(), problem.c_str());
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

    const Path path = writableDirectory / name;
    const Path draft = writableDirectory / (name + ".new");
    if (!disk.makeDirectories(writableDirectory) || !writeDurably(draft, bytes) || !disk.rename(draft, path)) {
        logError("could not save %s: %s", path.c_str(), std::strerror(errno));
        disk.remove(draft);
        if (onSaveFailure) onSaveFailure();
        return false;
    }
    // The file is in place either way, and some file systems can't sync a folder.
    disk.syncDirectory(writableDirectory);
    onDisk[name] = bytes;
    return true;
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
