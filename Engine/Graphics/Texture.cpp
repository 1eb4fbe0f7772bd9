/*
 * Decodes a picture on first use, uploads it, and halves it step by step until a copy suits the
 * size on screen. Decoded pixels wait in `image` until getBitmap makes the first level of them;
 * loading and getBitmap stamp the frame by which the cache judges idleness.
 */
#include "Engine/Graphics/Texture.h"

#include "Engine/Graphics/TextureCache.h"

namespace engine {
namespace {
/// Bilinear sampling skips pixels, and so shimmers, below half size.
constexpr float SMALLEST_SMOOTH_SCALE = 0.45f;
constexpr std::size_t MOST_LEVELS = 5;
}  // namespace

Size Texture::getSize() {
    if (!size) load();
    return size.value_or(Size{});
}

const Bitmap& Texture::getBitmap(Renderer& renderer, float width) {
    lastUsed = cache.getFrame();
    if (levels.empty()) {
        if (!image) load();
        levels.push_back(image ? renderer.upload(*image) : Bitmap{});
        image.reset();
    }
    std::size_t level = 0;
    // A bitmap 1000 wide, wanted 200 wide, goes to 500 since 200 < 450, then to 250 since 200 <
    // 225, and stops. An empty bitmap has width 0, so it is not halved.
    while (level + 1 < MOST_LEVELS && width < static_cast<float>(levels[level].width) * SMALLEST_SMOOTH_SCALE) {
        if (++level == levels.size()) levels.push_back(renderer.halve(levels.back()));
    }
    return levels[level];
}

void Texture::draw(Renderer& renderer, const Rect& rect, const DrawState& state, const Rect& part) {
    const float width = rect.size.width * state.toScreen.magnification() * renderer.getPixelScale();
    // A part 0.25 wide that covers 100 pixels needs the level for a whole picture of 400.
    if (width > 0) renderer.drawBitmap(getBitmap(renderer, width / part.size.width), rect, state, part);
}

void Texture::load() {
    accept(cache.decode(path));
}

void Texture::accept(std::optional<Image> decoded) {
    if (!decoded) cache.reportDamaged(*this);
    size = decoded ? decoded->getSize() : Size{};
    lastUsed = cache.getFrame();
    // A background decoding can arrive after a first use has loaded the picture; the later copy is
    // dropped.
    if (!isLoaded()) image = std::move(decoded);
}

void Texture::unload() {
    image.reset();
    levels.clear();
}

std::size_t Texture::getByteCount() const {
    std::size_t bytes = image ? image->pixels.size() * sizeof(Color) : 0;
    for (const Bitmap& level : levels) bytes += level.getByteCount();
    return bytes;
}

}  // namespace engine
