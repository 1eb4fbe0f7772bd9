#pragma once

#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// Shows plain shapes that are added to it.
class DrawNode : public Node {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    void drawDot(Vec2 centre, float radius, Color color) { drawSegment(centre, centre, radius, color); }
    /// A line with round ends and a soft edge.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color);
    /// The polygon must be convex.
    void drawPolygon(std::span<const Vec2> corners, Color color);

    float getLineWidth() const { return 2; }
    const std::vector<Vertex>& getTriangles() const { return triangles; }
    /// In its parent's coordinates; empty when there are no shapes.
    std::optional<Rect> getShapesBox() const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override { renderer.drawTriangles(triangles, state); }

private:
    std::vector<Vertex> triangles;
};

/// Shows its children only inside a stencil's shapes or, inverted, only outside them. The stencil is a child that is
/// not itself seen, so it can run actions.
class ClippingNode : public Node {
public:
    static ClippingNode* create(DrawNode* stencil) { return make<ClippingNode>(stencil); }
    using Node::init;
    bool init(DrawNode* shapes);

    void setInverted(bool outside) { inverted = outside; }

protected:
    void drawChildren(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<DrawNode> stencil;
    Bitmap canvas;
    float canvasScale = 0;
    bool inverted = false;
};

/// A sheet for any number of children that never change once added, such as pen strokes. It keeps a picture of them,
/// cut to its own box, so a frame costs the same however many there are.
class Sketch : public Node {
public:
    static Sketch* create() { return make<Sketch>(); }

protected:
    void drawChildren(Renderer& renderer, const DrawState& state) override;
    void onChildrenChanged(Node* added) override;

private:
    Bitmap canvas;
    float canvasScale = 0;
    /// How many of the children, from the back, are on the canvas, and the box of the canvas that they cover.
    std::size_t paintedCount = 0;
    std::optional<Rect> paintedBox;
};

}  // namespace engine
