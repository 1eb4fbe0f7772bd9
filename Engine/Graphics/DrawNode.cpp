/*
 * Draws plain shapes, clips children to shapes, and keeps a growing drawing on a canvas. DrawNode
 * collects colored triangles, which the other two read: ClippingNode as its stencil, Sketch to
 * learn how much of its sheet a stroke covers. Both of these paint their children onto an
 * offscreen canvas first and then draw that canvas, making it anew when the pixel scale changes.
 * Sketch also remembers how many children it has painted, so each frame adds only the new ones.
 */
#include "Engine/Graphics/DrawNode.h"

#include "Engine/Core/Director.h"

namespace engine {
namespace {

constexpr int STEPS_PER_END = 6;
// The width of the fading rim, half of it inside the nominal radius and half outside.
constexpr float SOFT_EDGE = 1;

/// Makes the canvas anew if the window's size has changed; returns whether it did.
bool refit(Bitmap& canvas, float& canvasScale, Renderer& renderer, Size size) {
    // exchange stores the new scale and returns the old one, so the test also remembers.
    if (std::exchange(canvasScale, renderer.getPixelScale()) == renderer.getPixelScale()) return false;
    canvas = renderer.createCanvas(size);
    return true;
}

// Outlines a thick line with round ends, counter-clockwise. The number and order of points do not
// depend on the radius, so drawSegment can pair two outlines by index. Equal ends give a full
// circle, as atan2(0, 0) is 0.
std::vector<Vec2> capsule(Vec2 from, Vec2 to, float radius) {
    constexpr float HALF_TURN = std::numbers::pi_v<float>;
    // Starts a quarter turn clockwise of the line's direction: for a line to the right, the end at
    // `to` sweeps from -90 to 90 degrees and the one at `from` from 90 to 270.
    float angle = std::atan2(to.y - from.y, to.x - from.x) - HALF_TURN / 2;
    std::vector<Vec2> outline;
    for (const Vec2 end : {to, from}) {
        for (int step = 0; step <= STEPS_PER_END; ++step) {
            outline.push_back(end + Vec2::fromAngle(angle + HALF_TURN * step / STEPS_PER_END) * radius);
        }
        angle += HALF_TURN;
    }
    return outline;
}

/// The smallest box that holds both.
Rect unite(const Rect& one, const Rect& other) {
    const Vec2 low{std::min(one.left(), other.left()), std::min(one.bottom(), other.bottom())};
    const Vec2 high{std::max(one.right(), other.right()), std::max(one.top(), other.top())};
    return {low, {high.x - low.x, high.y - low.y}};
}

/// What a child of a sketch covers of it. Shapes alone are measured, as anything else might draw beyond its box.
std::optional<Rect> coveredBy(const Node& stroke, const Rect& sheet) {
    const auto* shapes = dynamic_cast<const DrawNode*>(&stroke);
    // Claiming the whole sheet costs only speed, while too small a box would cut the stroke off.
    if (!shapes || !stroke.getChildren().empty()) return sheet;
    return shapes->getShapesBox();
}

/// The share of a canvas of `size` points that `box` takes, measured from the canvas's top left as bitmaps are.
Rect shareOf(const Rect& box, Size size) {
    // Bitmaps count down from the top: on a 100 by 100 canvas, a box from y 20 to 60 starts at 1 -
    // 0.6 = 0.4.
    return {box.left() / size.width, 1 - box.top() / size.height, box.size.width / size.width,
            box.size.height / size.height};
}

}  // namespace

std::optional<Rect> DrawNode::getShapesBox() const {
    if (triangles.empty()) return std::nullopt;
    const Affine toParent = getTransformToParent();
    // Starts as an empty box on the first corner, since a default one would pull the origin in.
    Rect box(toParent.apply(triangles.front().position), {});
    for (const Vertex& corner : triangles) box = unite(box, {toParent.apply(corner.position), {}});
    return box;
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
    // A radius of 3 gives a solid core of 2.5 and a rim that fades out at 3.5.
    const std::vector<Vec2> inner = capsule(from, to, radius - SOFT_EDGE / 2);
    const std::vector<Vec2> outer = capsule(from, to, radius + SOFT_EDGE / 2);
    drawPolygon(inner, color);
    const Color faded = color.withOpacity(TRANSPARENT);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        // Wraps round, so the last piece of the rim meets the first.
        const std::size_t next = (i + 1) % inner.size();
        triangles.insert(triangles.end(), {{inner[i], color}, {outer[i], faded}, {outer[next], faded}});
        triangles.insert(triangles.end(), {{inner[i], color}, {outer[next], faded}, {inner[next], color}});
    }
}

void DrawNode::drawPolygon(std::span<const Vec2> corners, Color color) {
    // A fan around the first corner, which fits convex outlines: five corners make three
    // triangles, and fewer than three make none.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        triangles.insert(triangles.end(), {{corners[0], color}, {corners[i - 1], color}, {corners[i], color}});
    }
}

bool ClippingNode::init(DrawNode* shapes) {
    stencil = shapes;
    // drawChildren reads the stencil's triangles directly, so it need not be visible itself.
    stencil->setVisible(false);
    addChild(stencil);
    return true;
}

void ClippingNode::drawChildren(Renderer& renderer, const DrawState& state) {
    if (!stencil) return;
    const Size screen = director().getWinSize();
    const Affine stencilToScreen = state.toScreen * stencil->getTransformToParent();
    refit(canvas, canvasScale, renderer, screen);
    renderer.drawOnto(canvas, screen, [&] {
        renderer.clear(Color::CLEAR);
        Node::drawChildren(renderer, state);
        if (!inverted) return;
        // Replacing writes the clear color over the children and so cuts the hole; blending
        // something transparent would leave them as they were.
        renderer.drawTriangles(stencil->getTriangles(), {stencilToScreen, Color::CLEAR}, nullptr, Blend::REPLACE);
    });
    // The canvas is already in screen coordinates, so applying `state` again would transform the
    // children twice.
    if (inverted) return renderer.drawBitmap(canvas, {{}, screen}, {});

    std::vector<Vertex> window;
    for (const Vertex& corner : stencil->getTriangles()) {
        const Vec2 point = stencilToScreen.apply(corner.position);
        // Each corner samples the canvas at its own place on the screen: (200, 150) on 800 by 600
        // reads (0.25, 0.75), with y flipped.
        window.push_back({.position = point, .uv = {point.x / screen.width, 1 - point.y / screen.height}});
    }
    renderer.drawTriangles(window, {}, &canvas);
}

void Sketch::onChildrenChanged(Node* added) {
    // Only a child added at the end can be painted over what is there; any other change starts the
    // canvas afresh.
    if (!added || added != getChildren().back()) paintedCount = 0;
}

void Sketch::drawChildren(Renderer& renderer, const DrawState& state) {
    const auto& strokes = getChildren();
    if (strokes.empty()) return;
    // A new canvas holds none of the earlier strokes.
    if (refit(canvas, canvasScale, renderer, getContentSize())) paintedCount = 0;
    if (paintedCount < strokes.size()) {
        renderer.drawOnto(canvas, getContentSize(), [&] {
            if (paintedCount == 0) {
                renderer.clear(Color::CLEAR);
                paintedBox.reset();
            }
            // The count is a member, so the next frame resumes after the last painted stroke. A
            // stroke changed after that keeps its old look until everything is repainted.
            for (; paintedCount < strokes.size(); ++paintedCount) {
                Node& stroke = *strokes[paintedCount];
                // Strokes are painted in the sketch's own coordinates; `state` applies once, when
                // the canvas is drawn.
                stroke.visit(renderer, {});
                const auto covered = coveredBy(stroke, getLocalBox());
                if (covered) paintedBox = paintedBox ? unite(*paintedBox, *covered) : *covered;
            }
        });
    }
    // Most of the sheet is usually bare, and blending it all in would cost as much as a screenful of pictures.
    if (!paintedBox || !paintedBox->intersects(getLocalBox())) return;
    const Rect sheet = getLocalBox();
    // Trims the painted box to the sheet: one from -10 to 30 shows 0 to 30. The test above keeps
    // the size from going negative.
    const Vec2 low{std::max(paintedBox->left(), sheet.left()), std::max(paintedBox->bottom(), sheet.bottom())};
    const Vec2 high{std::min(paintedBox->right(), sheet.right()), std::min(paintedBox->top(), sheet.top())};
    const Rect shown{low, {high.x - low.x, high.y - low.y}};
    renderer.drawBitmap(canvas, shown, state, shareOf(shown, getContentSize()));
}

}  // namespace engine
