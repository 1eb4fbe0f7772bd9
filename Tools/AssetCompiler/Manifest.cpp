/*
 * Stores the outputs of one source as lines of a key and a name, and compares the stored list with
 * the new one to delete outputs that are no longer made. It also numbers the names to preload from
 * several manifests.
 */
#include "Manifest.h"

#include <algorithm>
#include <sstream>

#include "Files.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FILE_KEY = "file";
constexpr std::string_view PRELOAD_KEY = "preload";

}  // namespace

Manifest Manifest::load(const fs::path& file) {
    Manifest manifest;
    std::istringstream lines(readFile(file));
    // The name is the rest of the line, so it may hold spaces. A key other than "preload" counts
    // as a file.
    for (std::string key, value; lines >> key >> std::ws && std::getline(lines, value);) {
        (key == PRELOAD_KEY ? manifest.preloaded : manifest.files).push_back(value);
    }
    return manifest;
}

// The old manifest has to be read, and its timestamp compared, before the last line overwrites it.
void Manifest::replace(const fs::path& file, const fs::path& resources) const {
    if (fs::exists(file)) {
        for (const std::string& name : load(file).files) {
            const fs::path old = resources / name;
            if (std::ranges::count(files, name) > 0 || !fs::exists(old)) continue;
            // A newer file is a picture that has moved to another sheet.
            if (fs::last_write_time(old) <= fs::last_write_time(file)) fs::remove(old);
        }
    }
    std::ostringstream lines;
    for (const std::string& name : files) lines << FILE_KEY << ' ' << name << '\n';
    for (const std::string& name : preloaded) lines << PRELOAD_KEY << ' ' << name << '\n';
    writeFile(file, lines.str());
}

// Ids start at 1 and run on across manifests: lists of two names and one name get 1, 2 and 3.
std::string preloadTable(const std::vector<Manifest>& manifests) {
    std::string table = "id,fileName";
    int id = 0;
    for (const Manifest& manifest : manifests) {
        for (const std::string& name : manifest.preloaded) table += "\n" + std::to_string(++id) + "," + name;
    }
    return table;
}

}  // namespace assets
