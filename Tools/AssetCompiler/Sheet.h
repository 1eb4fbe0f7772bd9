#pragma once

#include "Drawing.h"
#include "Manifest.h"

namespace assets {

/// Writes each labelled element of a sheet as the picture that its label names.
Manifest compileSheet(Drawing& drawing, const std::filesystem::path& resources);

}  // namespace assets
