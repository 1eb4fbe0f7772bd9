/*
 * Draws pictures for people to look at: a scene with nodes shown or hidden on request, a whole
 * sheet, or a grid of props with captions. A scene is built and rendered first, then its node tree
 * is walked with a cairo canvas that carries each node's rotation and clipping down to its
 * children. Props are rendered on several threads, each into its own cell, and only then painted
 * one after another onto the shared sheet.
 */
#include "Preview.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Error.h"
#include "Parallel.h"
#include "Scene.h"

namespace assets {
namespace {

constexpr double SHEET_WIDTH = 1500;
constexpr double LARGEST_CELL = 740;
constexpr double CELL_MARGIN = 14;
constexpr double CAPTION_HEIGHT = 22;
constexpr double CAPTION_SIZE = 14;
constexpr double LARGEST_PROP_ZOOM = 4;

Bitmap ground(double width, double height) {
    constexpr uint32_t MID_TONE = 0xff66787c;
    Bitmap bitmap(width, height);
    std::ranges::fill(bitmap.pixels, MID_TONE);
    return bitmap;
}

void caption(cairo_t* canvas, Point at, const std::string& text) {
    cairo_select_font_face(canvas, "M PLUS 1", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(canvas, CAPTION_SIZE);
    cairo_move_to(canvas, at.x, at.y);
    cairo_show_text(canvas, text.c_str());
    // cairo_show_text leaves a current point behind the last letter; dropping it keeps it out of
    // the next path.
    cairo_new_path(canvas);
}

/// Sets every node at `path` below `node`, and says whether there was one.
bool setShown(Node& node, const std::string& path, bool shown) {
    // Takes one step off the path and recurses with the rest: "menu/#3" looks in each child named
    // "menu" for children with tag 3. Only nodes at the last step change, so a node shown inside a
    // hidden parent stays unseen.
    const size_t slash = path.find('/');
    const std::string step = path.substr(0, slash);
    bool found = false;
    for (Node& child : node.children) {
        if (child.name != step && "#" + std::to_string(child.tag) != step) continue;
        if (slash != std::string::npos) {
            // Several children may share a name. This form always makes the call, so all of them
            // are visited even after one has matched.
            found |= setShown(child, path.substr(slash + 1), shown);
            continue;
        }
        child.visible = shown;
        // A node that starts fully clear would stay unseen when shown, so it becomes opaque.
        if (child.opacity == 0) child.opacity = 255;
        found = true;
    }
    return found;
}

/// Calls `paint(node, opacity)` for each node that is not hidden, with the canvas turned and clipped for it.
template <class Paint>
void traverse(cairo_t* canvas, const Node& node, double opacity, Paint paint) {
    // Leaving here skips the children too, so hiding a node hides all that is below it.
    if (!node.visible) return;
    // Opacity multiplies down the tree: a half-clear child of a half-clear parent is painted at
    // about a quarter.
    opacity *= node.opacity / 255.0;
    // Turns about the anchor point, not the box's corner. The turn stays on the canvas for the
    // children.
    const Point pivot = node.box.at(node.anchor);
    cairo_save(canvas);
    cairo_translate(canvas, pivot.x, pivot.y);
    cairo_rotate(canvas, node.rotation * std::numbers::pi / 180);
    cairo_translate(canvas, -pivot.x, -pivot.y);
    paint(node, opacity);
    // The clip is set after the node's own painting, so it cuts only the children; the restore
    // below lifts it again for the siblings.
    if (node.scrolls()) {
        cairo_rectangle(canvas, node.box.x, node.box.y, node.box.width, node.box.height);
        cairo_clip(canvas);
    }
    for (const Node& child : node.children) traverse(canvas, child, opacity, paint);
    cairo_restore(canvas);
}

void outline(cairo_t* canvas, const Node& node) {
    cairo_set_source_rgb(canvas, 1, 0.2, 0.9);
    cairo_rectangle(canvas, node.box.x, node.box.y, node.box.width, node.box.height);
    cairo_stroke(canvas);
    caption(canvas, {node.box.x + 4, node.box.y + CAPTION_SIZE + 2}, node.name);
}

std::string describe(const Box& box) {
    const auto whole = [](double value) { return std::to_string(std::lround(value)); };
    return whole(box.width) + " x " + whole(box.height) + " at " + whole(box.x) + "," + whole(box.y);
}

struct Cell {
    svg::Element prop;
    Box extent;
    Bitmap bitmap;
};

// Renders twice: a probe finds the extent that the prop really covers, then the final rendering is
// zoomed to fit that extent into the cell. A prop that leaves no mark keeps an empty extent and no
// bitmap. Cells are rendered side by side, so this may write to its own cell only.
void renderCell(const Drawing& drawing, Cell& cell, double side) {
    // Measuring is generous, so a first rendering finds what the prop really covers.
    const Box shapes = measure(drawing, {cell.prop}).grown(CELL_MARGIN);
    // The probe never enlarges, and its longer side is at most LARGEST_CELL pixels: shapes 1480
    // wide are tried at 0.5.
    const auto probe = renderCropped(drawing, {cell.prop}, shapes,
                                     std::min(1.0, LARGEST_CELL / std::max(shapes.width, shapes.height)));
    if (!probe) return;
    cell.extent = probe->covered;
    // In a cell of 500 the room is 472 pixels. A prop 944 wide gets zoom 0.5; one 100 wide would
    // get 4.72 and is held to 4.
    const double zoom =
        std::min(LARGEST_PROP_ZOOM, (side - 2 * CELL_MARGIN) / std::max(cell.extent.width, cell.extent.height));
    // The margin is divided by the zoom because it is in page units here; it comes out as
    // CELL_MARGIN pixels.
    cell.bitmap = render(drawing, {cell.prop}, cell.extent.grown(CELL_MARGIN / zoom), zoom);
}

}  // namespace

Bitmap previewScene(const std::filesystem::path& file, const PreviewOptions& options) {
    const Drawing drawing(file);
    Node root = buildScene(drawing);
    // Showing comes first, so a path in both lists ends up hidden. A path that matches nothing is
    // an error, not ignored.
    for (const bool shown : {true, false}) {
        for (const std::string& path : shown ? options.show : options.hide) {
            if (!setShown(root, path, shown)) throw Error(file, "there is no node " + path);
        }
    }

    Bitmap bitmap = ground(root.box.width, root.box.height);
    const Canvas canvas = bitmap.canvas();
    // Node boxes are in page coordinates, and the page need not start at 0,0.
    cairo_translate(canvas.get(), -root.box.x, -root.box.y);
    traverse(canvas.get(), root, 1, [&](const Node& node, double opacity) {
        if (node.picture) node.picture->bitmap.paint(canvas.get(), node.picture->place, opacity);
        if (node.standIn) node.standIn->bitmap.paint(canvas.get(), node.standIn->place, opacity);
    });
    // Outlines get a walk of their own after the painting, so that no later picture covers them.
    traverse(canvas.get(), root, 1, [&](const Node& node, double) {
        if (options.boxes && node.touch) outline(canvas.get(), node);
    });
    return bitmap;
}

Bitmap previewSheet(const std::filesystem::path& file) {
    Drawing drawing(file);
    drawing.dropUnseenNodes(drawing.root());
    const Box page = drawing.page();
    Bitmap bitmap = ground(page.width, page.height);
    // An empty node name makes a complaint speak of "the page".
    blaming(file, "", [&] {
        render(drawing, drawing.body(), page, 1).paint(bitmap.canvas().get(), {0, 0, page.width, page.height});
    });
    return bitmap;
}

Bitmap previewProps(const std::filesystem::path& file) {
    Drawing drawing(file, Drawing::Content::PROPS);
    // Only inside each definition: a prop that is itself a hidden node should still get its picture.
    for (svg::Element definition : drawing.root().child("defs").children()) drawing.dropUnseenNodes(definition);
    std::vector<Cell> cells;
    for (svg::Element prop : drawing.body()) cells.push_back({prop});
    if (cells.empty()) throw Error(file, "its <defs> holds no group with an id");

    // A grid about as wide as it is high: 10 props give 4 columns, (10 + 3) / 4 = 3 rows, and
    // cells of 1500 / 4 = 375.
    const auto columns = static_cast<size_t>(std::ceil(std::sqrt(cells.size())));
    const size_t rows = (cells.size() + columns - 1) / columns;
    const double side = std::floor(std::min(LARGEST_CELL, SHEET_WIDTH / columns));
    const auto nameOf = [](const Cell& cell) -> std::string { return cell.prop.attribute(svg::LABEL).value(); };
    forEachInParallel(cells,
                      [&](Cell& cell) { blaming(file, nameOf(cell), [&] { renderCell(drawing, cell, side); }); });

    // Each row has room for two caption lines below its cell: the name, and the extent.
    const double rowHeight = side + 2 * CAPTION_HEIGHT;
    Bitmap sheet = ground(columns * side, rows * rowHeight);
    const Canvas canvas = sheet.canvas();
    for (size_t i = 0; i < cells.size(); ++i) {
        const size_t row = i / columns;
        const Point corner{(i % columns) * side, row * rowHeight};
        const double width = cells[i].bitmap.width;
        const double height = cells[i].bitmap.height;
        // A prop without a mark is not painted, but it still gets its name and "0 x 0 at 0,0"
        // beneath the bare cell.
        if (width > 0) {
            cells[i].bitmap.paint(canvas.get(), {corner.x + std::floor((side - width) / 2),
                                                 corner.y + std::floor((side - height) / 2), width, height});
        }
        const Point text{corner.x + CELL_MARGIN, corner.y + side + CAPTION_SIZE};
        cairo_set_source_rgb(canvas.get(), 1, 1, 1);
        caption(canvas.get(), text, nameOf(cells[i]));
        cairo_set_source_rgb(canvas.get(), 0.75, 0.82, 0.83);
        caption(canvas.get(), {text.x, text.y + CAPTION_SIZE + 3}, describe(cells[i].extent));
    }
    return sheet;
}

}  // namespace assets
