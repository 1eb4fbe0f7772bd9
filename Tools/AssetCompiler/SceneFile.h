#pragma once

#include "Drawing.h"
#include "Manifest.h"

namespace assets {

/// Writes a drawing's `.csb` into `folder` under `resources`, and its pictures into `Images` below that.
Manifest compileScene(const Drawing& drawing, const std::filesystem::path& resources,
                      const std::filesystem::path& folder);

}  // namespace assets
