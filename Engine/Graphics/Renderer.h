#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>

#include "Engine/Graphics/Image.h"
#include "Engine/Scene/Node.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Vertex {
    Vec2 position;
    Color color = Color::WHITE;
    /// In the bitmap, from its top-left corner, 0 to 1.
    Vec2 uv;
};

/// A picture in the renderer's memory. Empty until it is uploaded, or when that failed; drawing it then does nothing.
struct Bitmap {
    enum class Alpha { NONE, STRAIGHT, PREMULTIPLIED };

    std::shared_ptr<SDL_Texture> texture;
    int width = 0;
    int height = 0;
    Alpha alpha = Alpha::STRAIGHT;

    explicit operator bool() const { return texture != nullptr; }
    std::size_t getByteCount() const { return sizeof(Color) * width * height; }
};

enum class Blend { NORMAL, ADDITIVE, REPLACE };

/// Draws into a window, or into a canvas, in points with y up.
class Renderer {
public:
    static constexpr Rect WHOLE_BITMAP{0, 0, 1, 1};

    explicit Renderer(std::shared_ptr<SDL_Renderer> device) : device(std::move(device)) {}

    /// Clears the window and fits the screen into it.
    void beginFrame(Size screen, Color clearColor);
    void present();
    /// What has been drawn of this frame, without the letterbox.
    Image capture();
    /// Pixels a point.
    float getPixelScale() const { return projection.magnification(); }

    Bitmap upload(const Image& image);
    /// The widest or highest bitmap that the device can make.
    int getLargestBitmapSide() const;
    /// A copy of half the size, which looks better than the original does when drawn small.
    Bitmap halve(const Bitmap& bitmap);
    /// A transparent bitmap to draw on, sharp enough for `size` points at the present pixel scale.
    Bitmap createCanvas(Size size);
    /// Sends what `paint` draws to a canvas that stands for `size` points.
    void drawOnto(const Bitmap& canvas, Size size, const Callback& paint);
    void clear(Color color);

    void fill(const Rect& rect, const DrawState& state);
    void drawBitmap(const Bitmap& bitmap, const Rect& rect, const DrawState& state, const Rect& part = WHOLE_BITMAP,
                    Blend blend = Blend::NORMAL);
    /// Plain when `bitmap` is null.
    void drawTriangles(std::span<const Vertex> vertices, const DrawState& state, const Bitmap* bitmap = nullptr,
                       Blend blend = Blend::NORMAL);
    /// Cuts what `paint` draws to a box on the screen.
    void clipTo(const Rect& screenBox, const Callback& paint);

    /// Puts drawing off until `drawPostponed`, which does the lowest order first.
    void drawLater(int order, Callback paint) { postponed.emplace(order, std::move(paint)); }
    void drawPostponed();

private:
    Bitmap createBitmap(int width, int height, int access, Bitmap::Alpha alpha);

    std::shared_ptr<SDL_Renderer> device;
    /// From points to the pixels of the viewport or the canvas.
    Affine projection;
    std::multimap<int, Callback> postponed;
    std::vector<Vertex> projected;
};

/// The two triangles that show `part` of a bitmap in `rect`.
std::array<Vertex, 6> quad(const Rect& rect, const Rect& part = Renderer::WHOLE_BITMAP);
/// The largest box of the content's shape that fits in the middle of a frame.
Rect fitInside(Size content, Size frame);

}  // namespace engine
