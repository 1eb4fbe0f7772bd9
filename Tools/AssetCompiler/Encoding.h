#pragma once

#include <filesystem>

#include "Bitmap.h"

namespace assets {

/// Writes a JPEG or a PNG, as the file's ending says. A PNG has straight alpha, and the colour of its edges runs on
/// into the clear pixels beside them, so that smooth scaling shows no dark fringe.
void writePicture(const std::filesystem::path& file, const Bitmap& bitmap);

}  // namespace assets
