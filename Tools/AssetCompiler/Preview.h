#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Bitmap.h"

namespace assets {

struct PreviewOptions {
    /// Node paths; a step is a name or `#tag`.
    std::vector<std::string> show;
    std::vector<std::string> hide;
    bool boxes = false;
};

/// A scene as it starts, put together from the very pictures that the game gets.
Bitmap previewScene(const std::filesystem::path& file, const PreviewOptions& options);
/// A sheet of named pictures, whole.
Bitmap previewSheet(const std::filesystem::path& file);
/// A contact sheet of a file's props, each fitted to its cell and captioned with its id and extent.
Bitmap previewProps(const std::filesystem::path& file);

}  // namespace assets
