#include "Engine/Storage/FileUtils.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <sstream>

#include "Engine/Core/Log.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Storage/SaveFolderLock.h"

namespace engine {
namespace {

/// More damaged copies of one file than anybody will look through; beyond them the file is not saved over.
constexpr int MOST_KEPT_DAMAGED = 1000;

/// The journal names only the game's own files: tables and the settings, in the save folder itself.
bool isSavedFileName(const std::string& name) {
    if (name == KeyValueStore::FILE_NAME) return true;
    const bool plain = std::ranges::all_of(name, [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '-' || letter == '.';
    });
    return plain && !name.starts_with('.') && name.ends_with(".csv") && name.size() > std::strlen(".csv");
}

/// Files are named in the log as "a, b".
void addToList(std::string& list, const std::string& name) {
    list += (list.empty() ? "" : ", ") + name;
}

}  // namespace

FileUtils::FileUtils(FileSystem& disk, Path resourceDirectory, Path writableDirectory,
                     std::shared_ptr<SaveFolderLock> guard)
    : disk(disk),
      resourceDirectory(std::move(resourceDirectory)),
      writableDirectory(std::move(writableDirectory)),
      searchPaths{this->resourceDirectory},
      guard(std::move(guard)) {
    if (const auto list = readSaved(REPLACEMENT_LIST)) {
        logDebug("finishing the replacement of saved files that the last run began");
        std::vector<std::string> names;
        std::istringstream lines(*list);
        for (std::string name; std::getline(lines, name);) {
            if (isSavedFileName(name)) {
                names.push_back(name);
            } else {
                logError("%s: ignoring \"%s\", which is not a file that the game saves", REPLACEMENT_LIST,
                         name.c_str());
            }
        }
        finishReplacing(names);
        onDisk.erase(REPLACEMENT_LIST);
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
    std::string problem;
    auto bytes = readAtMost(writableDirectory / name, LARGEST_SAVED_FILE, problem);
    if (bytes) {
        remember(name, *bytes);
    } else if (!problem.empty()) {
        setAsideDamaged(name, problem);
    }
    return bytes;
}

std::optional<std::string> FileUtils::readAtMost(const Path& path, std::uintmax_t most, std::string& problem) {
    const int file = disk.openForReading(path);
    if (file < 0) {
        const int reason = errno;
        if (reason != ENOENT && disk.inspectEntry(path))
            problem = std::string("it can't be read: ") + std::strerror(reason);
        return std::nullopt;
    }
    auto bytes = readOpened(file, most, problem);
    disk.close(file);
    return bytes;
}

std::optional<std::string> FileUtils::readOpened(int file, std::uintmax_t most, std::string& problem) {
    // Whatever is done to the name meanwhile, these facts and the bytes read are of the one file.
    const auto facts = disk.inspectOpened(file);
    if (!facts || !facts->regular) {
        problem = facts ? "it is not a file" : std::string("it can't be read: ") + std::strerror(errno);
        return std::nullopt;
    }
    if (facts->size > most) {
        problem = "it holds " + std::to_string(facts->size) + " bytes, far more than any save";
        return std::nullopt;
    }
    // Room for one byte more than the bound, which tells of a file that has grown since.
    std::string bytes(facts->size + 1, '\0');
    std::size_t length = 0;
    while (length <= most) {
        if (length == bytes.size()) bytes.resize(std::min<std::uintmax_t>(2 * length, most + 1));
        const long read = disk.readSome(file, std::span(bytes).subspan(length));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) {
            problem = std::string("it can't be read: ") + std::strerror(errno);
            return std::nullopt;
        }
        if (read == 0) break;
        length += read;
    }
    if (length > most) {
        problem = "it holds more than " + std::to_string(most) + " bytes, far more than any save";
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

bool FileUtils::isOnDisk(const std::string& name, const std::string& bytes) {
    const auto known = onDisk.find(name);
    if (known == onDisk.end() || known->second != bytes) return false;
    // A file deleted, replaced or changed by anything else is written whole again. Saves are small, and file times
    // too coarse to tell a change made within the same moment.
    std::string ignored;
    return readAtMost(writableDirectory / name, bytes.size(), ignored) == bytes;
}

void FileUtils::remember(const std::string& name, std::string bytes) {
    onDisk[name] = std::move(bytes);
}

bool FileUtils::isGuarded() {
    return !guard || guard->isHeld();
}

bool FileUtils::save(const std::string& name, const std::string& bytes) {
    if (!isGuarded()) {
        reportFailedSave(name);
        return false;
    }
    if (isOnDisk(name, bytes)) return true;
    if (!isClearOfDamage(name)) {
        reportFailedSave(name);
        return false;
    }

    const Path draft = draftOf(name);
    if (!disk.makeDirectories(writableDirectory) || !writeDurably(draft, bytes) ||
        !disk.rename(draft, writableDirectory / name)) {
        reportFailedSave(name);
        disk.remove(draft);
        return false;
    }
    // The file is in place either way, and some file systems can't sync a folder.
    disk.syncDirectory(writableDirectory);
    remember(name, bytes);
    return true;
}

FileUtils::SavedFiles FileUtils::filesToWrite(const SavedFiles& files, std::string& blocked) {
    SavedFiles changed;
    for (const auto& file : files) {
        if (isOnDisk(file.first, file.second)) continue;
        if (isClearOfDamage(file.first)) {
            changed.push_back(file);
        } else {
            addToList(blocked, file.first);
        }
    }
    return changed;
}

bool FileUtils::saveTogether(const SavedFiles& files) {
    if (!files.empty() && !isGuarded()) {
        std::string names;
        for (const auto& file : files) addToList(names, file.first);
        reportFailedSave(names);
        return false;
    }
    std::string blocked;
    const SavedFiles changed = filesToWrite(files, blocked);
    // The others go ahead: a table that has started afresh is behind them already.
    if (!blocked.empty()) reportFailedSave(blocked);
    if (changed.size() <= 1) {
        const bool saved =
            std::ranges::all_of(changed, [this](const auto& file) { return save(file.first, file.second); });
        return saved && blocked.empty();
    }

    std::vector<std::string> names;
    bool drafted = disk.makeDirectories(writableDirectory) && isClearOfDamage(REPLACEMENT_LIST);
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
        for (const std::string& name : names) addToList(named, name);
        reportFailedSave(named);
        for (const std::string& name : names) disk.remove(draftOf(name));
        disk.remove(listDraft);
        return false;
    }
    disk.syncDirectory(writableDirectory);
    if (!finishReplacing(names)) return false;
    for (const auto& [name, bytes] : changed) remember(name, bytes);
    return blocked.empty();
}

bool FileUtils::finishReplacing(const std::vector<std::string>& names) {
    bool replaced = true;
    for (const std::string& name : names) {
        // A draft that is gone was put in place before the last run ended.
        if (disk.exists(draftOf(name)) &&
            (!isClearOfDamage(name) || !disk.rename(draftOf(name), writableDirectory / name))) {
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
    // A draft is always made new: a file or a link in its place goes first, and anything else is kept aside.
    if (!isClearOfNonFile(path.filename())) return false;
    disk.remove(path);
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
    onDisk.erase(name);
    std::string note;
    const auto kept = keepAside(name, note);
    if (!kept) {
        const int reason = errno;
        unkeptDamage.insert(name);
        logError(
            "%s is damaged (%s) and starts afresh; the old one could not be kept aside (%s), and is not saved "
            "over until it can be",
            path.c_str(), problem.c_str(), std::strerror(reason));
        return;
    }
    logError("%s is damaged (%s) and starts afresh; the old one is kept as %s%s", path.c_str(), problem.c_str(),
             kept->c_str(), note.c_str());
}

std::optional<std::string> FileUtils::keepAside(FileSystem& disk, const Path& writableDirectory,
                                                const std::string& name, std::string& note) {
    const Path path = writableDirectory / name;
    const std::string usual = name + ".damaged";
    const auto numbered = [&](int number) { return usual + "." + std::to_string(number); };
    if (disk.moveAside(path, writableDirectory / usual)) return usual;
    if (errno != EEXIST) return std::nullopt;
    // The newest is always at the usual name; what was kept there before moves on, unless it is not a file of ours.
    const auto there = disk.inspect(writableDirectory / usual);
    for (int number = 2; there && there->regular && number <= MOST_KEPT_DAMAGED; ++number) {
        if (disk.moveAside(writableDirectory / usual, writableDirectory / numbered(number))) {
            note = " (the one kept there before is now " + numbered(number) + ")";
            if (disk.moveAside(path, writableDirectory / usual)) return usual;
            break;
        }
        if (errno != EEXIST) break;
    }
    for (int number = 2; number <= MOST_KEPT_DAMAGED; ++number) {
        if (disk.moveAside(path, writableDirectory / numbered(number))) return numbered(number);
        if (errno != EEXIST) return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

bool FileUtils::isClearOfDamage(const std::string& name) {
    if (!unkeptDamage.contains(name)) return isClearOfNonFile(name);
    std::string note;
    const auto kept = keepAside(name, note);
    // A damaged file that somebody else has taken away is out of the way as well.
    if (!kept && errno != ENOENT) return false;
    if (kept) logDebug("the damaged %s is kept as %s now%s", name.c_str(), kept->c_str(), note.c_str());
    unkeptDamage.erase(name);
    return true;
}

bool FileUtils::isClearOfNonFile(const std::string& name) {
    // A rename can't put a file in the place of a folder, and what somebody keeps there is not ours to delete.
    const auto there = disk.inspectEntry(writableDirectory / name);
    if (!there || there->regular || there->link) return true;
    setAsideDamaged(name, "it is not a file");
    return !unkeptDamage.contains(name);
}

}  // namespace engine
