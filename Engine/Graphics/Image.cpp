#include "Engine/Graphics/Image.h"

#include <SDL_image.h>

#include <mutex>

#include "Engine/Graphics/Surface.h"

namespace engine {
namespace {

constexpr std::string_view JPEG_END = "\xff\xd9";

/// Left to itself SDL_image sets its decoders up on first use, which is not safe from two threads.
void prepareDecoders() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

}  // namespace

Image Image::blank(int width, int height) {
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, Color::CLEAR)};
}

std::optional<Image> Image::decode(std::string_view bytes) {
    prepareDecoders();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return std::nullopt;
    const bool isJpeg = IMG_isJPG(source);
    // The JPEG decoder makes up grey for what a cut file lacks, and only warns; its end marker shows that it is whole.
    const bool isCut = isJpeg && !bytes.ends_with(JPEG_END);
    const Surface surface(isCut ? nullptr : isJpeg ? IMG_LoadJPG_RW(source) : IMG_LoadPNG_RW(source));
    SDL_RWclose(source);
    return surface ? fromSurface(*surface) : std::nullopt;
}

void Image::releaseThreadState() {
    SDL_TLSCleanup();
}

std::optional<Image> Image::fromSurface(SDL_Surface& surface) {
    if (surface.format->palette || SDL_HasColorKey(&surface)) {
        const Surface direct(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        return direct ? fromSurface(*direct) : std::nullopt;
    }
    Image image = blank(surface.w, surface.h);
    image.opaque = surface.format->Amask == 0;
    const int failed = SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                                         SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.getPitch());
    return failed ? std::nullopt : std::optional(std::move(image));
}

bool Image::savePng(const std::filesystem::path& path) const {
    prepareDecoders();
    const Surface surface = surfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
