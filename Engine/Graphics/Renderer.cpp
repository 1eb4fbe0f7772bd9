/*
 * Draws triangles through SDL, onto the screen or onto bitmaps. Rectangles and bitmaps become
 * quads for `drawTriangles`, which takes points through the draw state's transform and then the
 * current projection to pixels. `beginFrame` sets the projection for the screen, so it comes
 * before the frame's drawing, and `drawOnto` swaps it for the canvas's and back. Blending follows
 * how a bitmap stores its alpha: uploaded images have straight alpha or none, canvases are
 * premultiplied.
 */
#include "Engine/Graphics/Renderer.h"

#include <SDL.h>

#include <algorithm>

#include "Engine/Core/Log.h"

namespace engine {
namespace {

// Points count upwards and pixels downwards, hence the negative scale and the shift by the full
// height. With 480 points on 960 pixels, y = 0 lands at 960 and y = 480 at 0.
Affine projectionOnto(int width, int height, Size points) {
    const Size pixels{static_cast<float>(width), static_cast<float>(height)};
    return {.a = pixels.width / points.width, .d = -pixels.height / points.height, .ty = pixels.height};
}

// Expects a rectangle already in pixels, where y grows downwards, so its smallest y, the bottom,
// is SDL's top edge.
SDL_Rect wholePixels(const Rect& rect) {
    const auto nearest = [](float value) { return static_cast<int>(std::lround(value)); };
    return {nearest(rect.left()), nearest(rect.bottom()), nearest(rect.size.width), nearest(rect.size.height)};
}

SDL_BlendMode plainBlendMode(Blend blend) {
    if (blend == Blend::REPLACE) return SDL_BLENDMODE_NONE;
    return blend == Blend::ADDITIVE ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void setBlendMode(const Bitmap& bitmap, Blend blend) {
    // Adds the source colour as stored, since it has already been multiplied by its alpha. The
    // usual mode would multiply again and darken soft edges.
    static const SDL_BlendMode PREMULTIPLIED =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const bool premultiplied = blend == Blend::NORMAL && bitmap.alpha == Bitmap::Alpha::PREMULTIPLIED;
    // SDL's software renderer has no custom modes; there, soft edges come out a little dark.
    if (premultiplied && SDL_SetTextureBlendMode(bitmap.texture.get(), PREMULTIPLIED) == 0) return;
    SDL_SetTextureBlendMode(bitmap.texture.get(), plainBlendMode(blend));
}

}  // namespace

// The first row of an image is at v = 0, so the top corners take the part's bottom, its smaller v.
// The two triangles share the diagonal from top left to bottom right.
std::array<Vertex, 6> quad(const Rect& rect, const Rect& part) {
    const Vertex topLeft{.position = {rect.left(), rect.top()}, .uv = {part.left(), part.bottom()}};
    const Vertex topRight{.position = {rect.right(), rect.top()}, .uv = {part.right(), part.bottom()}};
    const Vertex bottomRight{.position = {rect.right(), rect.bottom()}, .uv = {part.right(), part.top()}};
    const Vertex bottomLeft{.position = rect.origin, .uv = {part.left(), part.top()}};
    return {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft};
}

// The smaller scale wins, so all the content shows, with bars on two sides. A 320 x 480 screen in
// a 1080 x 1920 frame scales by 3.375 to 1080 x 1620 and starts at y = 150. Neither side of the
// content may be 0.
Rect fitInside(Size content, Size frame) {
    const float scale = std::min(frame.width / content.width, frame.height / content.height);
    const Size fitted{content.width * scale, content.height * scale};
    return {frame.centre() - fitted.centre(), fitted};
}

void Renderer::beginFrame(Size screen, Color clearColor) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device.get(), &width, &height);
    const SDL_Rect viewport = wholePixels(fitInside(screen, {static_cast<float>(width), static_cast<float>(height)}));
    SDL_RenderSetViewport(device.get(), &viewport);
    projection = projectionOnto(viewport.w, viewport.h, screen);
    // SDL clears the whole output whatever the viewport, so the bars get this colour too.
    clear(clearColor);
}

void Renderer::present() {
    SDL_RenderPresent(device.get());
}

// Call it before `present`, after which SDL no longer defines what the back buffer holds.
Image Renderer::capture() {
    SDL_Rect viewport;
    SDL_RenderGetViewport(device.get(), &viewport);
    Image image = Image::blank(viewport.w, viewport.h);
    SDL_RenderReadPixels(device.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.getPitch());
    // The alpha left in the frame says nothing about the picture, and the image is about to be
    // marked opaque.
    for (Color& pixel : image.pixels) pixel.a = OPAQUE;
    image.opaque = true;
    return image;
}

Bitmap Renderer::createBitmap(int width, int height, int access, Bitmap::Alpha alpha) {
    SDL_Texture* texture = SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!texture) {
        logError("could not make a %d x %d texture: %s", width, height, SDL_GetError());
        // An empty bitmap is a valid result for callers: `drawOnto` and `drawTriangles` do nothing
        // with one.
        return {};
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Holding the device lets a bitmap safely outlive the window.
    return {{texture, [owner = device](SDL_Texture* gone) { SDL_DestroyTexture(gone); }}, width, height, alpha};
}

int Renderer::getLargestBitmapSide() const {
    // What every device that the game runs on can make, for one that does not say.
    constexpr int SMALLEST_LIMIT = 2048;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(device.get(), &info) != 0 || info.max_texture_width <= 0 || info.max_texture_height <= 0)
        return SMALLEST_LIMIT;
    return std::min(info.max_texture_width, info.max_texture_height);
}

Bitmap Renderer::upload(const Image& image) {
    if (image.pixels.empty()) return {};
    // Without alpha, `drawBitmap` can skip blending.
    const auto alpha = image.opaque ? Bitmap::Alpha::NONE : Bitmap::Alpha::STRAIGHT;
    Bitmap bitmap = createBitmap(image.width, image.height, SDL_TEXTUREACCESS_STATIC, alpha);
    if (bitmap) SDL_UpdateTexture(bitmap.texture.get(), nullptr, image.pixels.data(), image.getPitch());
    return bitmap;
}

Bitmap Renderer::halve(const Bitmap& bitmap) {
    // Rounds up, so 5 becomes 3 and a side of 1 stays 1 instead of vanishing.
    Bitmap half = createBitmap((bitmap.width + 1) / 2, (bitmap.height + 1) / 2, SDL_TEXTUREACCESS_TARGET, bitmap.alpha);
    // Replacing copies colour and alpha unchanged; blending would mix in the undefined contents of
    // a new target.
    drawOnto(half, WHOLE_BITMAP.size, [&] { drawBitmap(bitmap, WHOLE_BITMAP, {}, WHOLE_BITMAP, Blend::REPLACE); });
    return half;
}

Bitmap Renderer::createCanvas(Size size) {
    // Sized through the current projection, so that one canvas pixel matches one pixel of the
    // present target: at two pixels a point, 100 x 50 points make 200 x 100.
    const SDL_Rect pixels = wholePixels(projection.apply(Rect({}, size)));
    Bitmap canvas = createBitmap(std::max(pixels.w, 1), std::max(pixels.h, 1), SDL_TEXTUREACCESS_TARGET,
                                 Bitmap::Alpha::PREMULTIPLIED);
    // SDL leaves a new target's contents undefined.
    drawOnto(canvas, size, [this] { clear(Color::CLEAR); });
    return canvas;
}

// Calls may nest, since the outer target and projection are put back afterwards. If the canvas is
// empty or cannot be a target, `paint` is not called at all.
void Renderer::drawOnto(const Bitmap& canvas, Size size, const Callback& paint) {
    SDL_Texture* outerTarget = SDL_GetRenderTarget(device.get());
    if (!canvas || SDL_SetRenderTarget(device.get(), canvas.texture.get()) != 0) return;
    const Affine outerProjection = std::exchange(projection, projectionOnto(canvas.width, canvas.height, size));
    paint();
    projection = outerProjection;
    SDL_SetRenderTarget(device.get(), outerTarget);
}

void Renderer::clear(Color color) {
    SDL_SetRenderDrawColor(device.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(device.get());
}

void Renderer::fill(const Rect& rect, const DrawState& state) {
    drawTriangles(quad(rect), state, nullptr, state.tint.a == OPAQUE ? Blend::REPLACE : Blend::NORMAL);
}

void Renderer::drawBitmap(const Bitmap& bitmap, const Rect& rect, const DrawState& state, const Rect& part,
                          Blend blend) {
    // A see-through tint still needs blending, even for a bitmap without alpha.
    const bool covers = blend == Blend::NORMAL && bitmap.alpha == Bitmap::Alpha::NONE && state.tint.a == OPAQUE;
    drawTriangles(quad(rect, part), state, &bitmap, covers ? Blend::REPLACE : blend);
}

void Renderer::drawTriangles(std::span<const Vertex> vertices, const DrawState& state, const Bitmap* bitmap,
                             Blend blend) {
    // Going on with an empty bitmap would hand SDL a null texture and draw plain coloured
    // triangles.
    if (vertices.empty() || (bitmap && !*bitmap)) return;
    Color tint = state.tint;
    if (bitmap) {
        setBlendMode(*bitmap, blend);
        // Premultiplied colours must fade along with their alpha: a white tint of opacity 128
        // becomes 128 in all four channels.
        if (bitmap->alpha == Bitmap::Alpha::PREMULTIPLIED) tint = tint * Color{tint.a, tint.a, tint.a};
    } else {
        SDL_SetRenderDrawBlendMode(device.get(), plainBlendMode(blend));
    }

    const Affine toPixels = projection * state.toScreen;
    // Kept between calls, so its memory is reused instead of allocated for every draw.
    projected.resize(vertices.size());
    std::ranges::transform(vertices, projected.begin(), [&](const Vertex& vertex) {
        return Vertex{toPixels.apply(vertex.position), vertex.color * tint, vertex.uv};
    });
    const Vertex& first = projected.front();
    // SDL steps through position, colour and uv inside the same array, a whole Vertex at a time.
    // Without indices every three vertices form a triangle, so their count must be a multiple of
    // three.
    SDL_RenderGeometryRaw(device.get(), bitmap ? bitmap->texture.get() : nullptr, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                          static_cast<int>(projected.size()), nullptr, 0, 0);
}

void Renderer::clipTo(const Rect& screenBox, const Callback& paint) {
    SDL_Rect outer;
    SDL_RenderGetClipRect(device.get(), &outer);
    const bool wasClipped = SDL_RenderIsClipEnabled(device.get());
    const SDL_Rect wanted = wholePixels(projection.apply(screenBox));
    SDL_Rect clip;
    // A nested clip can only narrow the outer one. If nothing is left, `paint` is skipped and the
    // clip stays as it was.
    if (!SDL_IntersectRect(&wanted, wasClipped ? &outer : &wanted, &clip)) return;
    SDL_RenderSetClipRect(device.get(), &clip);
    paint();
    // Null turns clipping off again, as opposed to an empty rectangle.
    SDL_RenderSetClipRect(device.get(), wasClipped ? &outer : nullptr);
}

// Each entry leaves the container before it runs, so a callback may postpone more drawing, which
// this same loop then reaches.
void Renderer::drawPostponed() {
    while (!postponed.empty()) postponed.extract(postponed.begin()).mapped()();
}

}  // namespace engine
