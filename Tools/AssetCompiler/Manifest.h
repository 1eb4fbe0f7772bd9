#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assets {

/// What compiling one source put into the resource folder. The build keeps it from one run to the next.
struct Manifest {
    /// Paths under the resource folder.
    std::vector<std::string> files;
    /// The pictures to read ahead at start-up, by the names that the game loads them by.
    std::vector<std::string> preloaded;

    static Manifest load(const std::filesystem::path& file);
    /// Also removes from `resources` what only the manifest that it replaces lists.
    void replace(const std::filesystem::path& file, const std::filesystem::path& resources) const;
};

/// The text of FileName.csv.
std::string preloadTable(const std::vector<Manifest>& manifests);

}  // namespace assets
