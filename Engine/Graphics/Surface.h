#pragma once

// Private to the engine's sources.

#include <SDL.h>

#include <memory>

#include "Engine/Graphics/Image.h"

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A surface that borrows the image's pixels.
inline Surface surfaceOver(const Image& image) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.getPitch(), SDL_PIXELFORMAT_RGBA32));
}

}  // namespace engine
