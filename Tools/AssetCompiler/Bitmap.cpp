/*
 * Gives a pixel buffer its drawing operations by wrapping it in short-lived cairo surfaces. The
 * wrapping copies no pixels: canvas() draws straight into the vector, and paint() reads from it.
 * cut() joins the two, painting the whole bitmap, shifted, onto the canvas of a new one.
 */
#include "Bitmap.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace assets {
namespace {

constexpr int LONGEST_SIDE = 8192;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface surfaceOf(const Bitmap& bitmap) {
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.pixels.data()));
    const int stride = bitmap.width * static_cast<int>(sizeof(uint32_t));
    return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, stride),
            cairo_surface_destroy};
}

int side(double length) {
    // Written as a negation so that NaN is refused too.
    if (!(length <= LONGEST_SIDE)) {
        throw std::length_error("its picture would be over " + std::to_string(LONGEST_SIDE) + " pixels long");
    }
    // A length that rounds to 0, such as 0.3, still gives one pixel.
    return std::max(1, static_cast<int>(std::lround(length)));
}

}  // namespace

Bitmap::Bitmap(double columns, double rows)
    : width(side(columns)), height(side(rows)), pixels(static_cast<size_t>(width) * height) {}

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel >> 24 == 0xff; });
}

Box Bitmap::inked() const {
    int left = width;
    int top = height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) >> 24 == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // The right and bottom edges are exclusive: one inked pixel at (3, 5) gives 3, 5, 4, 6. So
    // `right` stays 0 only when no pixel is inked.
    return right == 0 ? Box{} : Box::between(left, top, right, bottom);
}

Bitmap Bitmap::cut(const Box& part) const {
    Bitmap result(part.width, part.height);
    paint(result.canvas().get(), {-part.x, -part.y, static_cast<double>(width), static_cast<double>(height)});
    return result;
}

Canvas Bitmap::canvas() {
    // The context holds its own reference to the surface, so the temporary one may go. The pixels
    // stay the bitmap's, which must outlive the canvas.
    return {cairo_create(surfaceOf(*this).get()), cairo_destroy};
}

void Bitmap::paint(cairo_t* canvas, const Box& place, double opacity) const {
    cairo_save(canvas);
    cairo_translate(canvas, place.x, place.y);
    cairo_scale(canvas, place.width / width, place.height / height);
    cairo_set_source_surface(canvas, surfaceOf(*this).get(), 0, 0);
    cairo_paint_with_alpha(canvas, opacity);
    cairo_restore(canvas);
}

}  // namespace assets
