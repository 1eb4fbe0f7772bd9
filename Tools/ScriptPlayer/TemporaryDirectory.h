/*
 * Makes a uniquely named folder and removes it in the destructor; copying is off, so one object
 * alone answers for it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <system_error>

/// A fresh folder that is removed, with all in it, when this goes.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string name = std::filesystem::temp_directory_path() / "windmere-XXXXXX";
        // Replaces the X's in place, so it needs a writable string.
        if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
        folder = name;
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory() {
        // Takes the error instead of throwing, as a destructor must not.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};
