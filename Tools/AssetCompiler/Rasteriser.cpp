#include "Rasteriser.h"

#include <librsvg/rsvg.h>

#include <stdexcept>

namespace assets {
namespace {

/// In pixels. A filter sees only what is on the surface, so the surface reaches this far past what is kept. Otherwise
/// blurs would fade towards the edge, and things just outside would cast no shadow in.
constexpr double FILTER_REACH = 48;
/// In pixels: the first guess at how far artwork spreads beyond its shapes.
constexpr double FIRST_SPREAD = 16;
/// Measuring draws too, so it is done at a small scale.
constexpr double MEASURING_SCALE = 0.125;
/// In pixels. Artwork that measures more than this is first tried at a small scale.
constexpr double LARGE_AREA = 2e6;
constexpr double TRIAL_SCALE = 0.125;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void check(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

Handle load(const std::string& document) {
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
                  g_object_unref);
    check(error);
    return handle;
}

Bitmap draw(const std::string& document, const Box& pixels) {
    Bitmap bitmap(pixels.width, pixels.height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    GError* error = nullptr;
    rsvg_handle_render_document(load(document).get(), bitmap.canvas().get(), &viewport, &error);
    check(error);
    return bitmap;
}

Box moved(const Box& box, double dx, double dy) {
    return {box.x + dx, box.y + dy, box.width, box.height};
}

/// In pixels: about where the artwork lies within `bounds`.
Box locate(const Drawing& drawing, const Artwork& artwork, const Box& bounds, double zoom) {
    const Box shapes = measure(drawing, artwork).scaled(zoom);
    const Box view = shapes.within(bounds);
    if (view.empty() || view.width * view.height < LARGE_AREA) return shapes;

    // Measuring ignores clip paths, so this may be a small piece cut from a large drawing.
    const Box inked = draw(drawing.excerpt(artwork, view.scaled(1 / zoom)), view.scaled(TRIAL_SCALE)).inked();
    return inked.empty() ? shapes : moved(inked.scaled(1 / TRIAL_SCALE), view.x, view.y);
}

}  // namespace

Box measure(const Drawing& drawing, const Artwork& artwork) {
    const Box page = drawing.page();
    const RsvgRectangle viewport{0, 0, page.width * MEASURING_SCALE, page.height * MEASURING_SCALE};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(load(drawing.excerpt(artwork, page)).get(), nullptr, &viewport, &ink, nullptr,
                                       &error);
    check(error);
    return moved(Box{ink.x, ink.y, ink.width, ink.height}.scaled(1 / MEASURING_SCALE), page.x, page.y);
}

Bitmap render(const Drawing& drawing, const Artwork& artwork, const Box& view, double zoom) {
    const Box pixels = view.scaled(zoom);
    const std::string plain = drawing.excerpt(artwork, view);
    if (plain.find("<feGaussianBlur") == std::string::npos) return draw(plain, pixels);

    const Box wider = pixels.grown(FILTER_REACH);
    return draw(drawing.excerpt(artwork, wider.scaled(1 / zoom)), wider)
        .cut({FILTER_REACH, FILTER_REACH, pixels.width, pixels.height});
}

std::optional<Picture> renderCropped(const Drawing& drawing, const Artwork& artwork, const Box& limit, double zoom) {
    // Whole pixels of the page's grid, so that patterns fall as they would in a rendering of the whole page.
    const Box bounds = limit.scaled(zoom).snapped();
    const Box shapes = locate(drawing, artwork, bounds, zoom);

    for (double spread = FIRST_SPREAD;; spread *= 4) {
        const Box view = shapes.grown(spread).snapped().within(bounds);
        if (view.empty()) return std::nullopt;
        const Bitmap bitmap = render(drawing, artwork, view.scaled(1 / zoom), zoom);
        const Box inked = moved(bitmap.inked(), view.x, view.y);
        if (inked.empty()) return std::nullopt;

        // Where the limit cuts the artwork there is no margin: it would show as a seam along the page's edge.
        Box kept = inked.grown(1).within(bounds);
        const bool mayGoOn = kept.within(view) != kept;
        if (mayGoOn) continue;

        Bitmap cropped = bitmap.cut(moved(inked, -view.x, -view.y));
        if (cropped.isOpaque()) {
            kept = inked;
        } else {
            cropped = bitmap.cut(moved(kept, -view.x, -view.y));
        }
        return Picture{std::move(cropped), kept.scaled(1 / zoom), inked.scaled(1 / zoom)};
    }
}

}  // namespace assets
