#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"

struct SDL_Surface;

namespace engine {

/// Pixels in memory, top row first, with straight alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
    /// Known to have no transparency, so that it can be drawn without blending.
    bool opaque = false;

    static Image blank(int width, int height);
    /// Decodes a PNG or a JPEG, on any thread.
    static std::optional<Image> decode(std::string_view bytes);
    /// Frees what decoding keeps for the calling thread, such as the text of its last error, before the thread ends.
    static void releaseThreadState();
    static std::optional<Image> fromSurface(SDL_Surface& surface);

    Size getSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    int getPitch() const { return width * static_cast<int>(sizeof(Color)); }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool savePng(const std::filesystem::path& path) const;
};

}  // namespace engine
