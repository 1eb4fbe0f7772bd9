/*
 * Turns a drawing into a tree of nodes with rendered pictures, boxes and anchors. It works in
 * three passes: reading sorts the elements into child nodes, text and runs of artwork; rendering
 * fills in the pictures on several threads; layout then goes from the leaves up, since a box may
 * depend on the node's picture and on its children's boxes. Each pass needs the one before it to
 * be complete. Faults are wrapped with the path of the node where they arise.
 */
#include "Scene.h"

#include <algorithm>
#include <set>

#include "Error.h"
#include "Parallel.h"

namespace assets {
namespace {

using svg::Element;

/// How far past the page the content of a list or a scroll view may run.
constexpr double SCROLL_OVERFLOW = 6000;

// Attributes that are absent fall back on the values the node already has. The kind is read first
// because the default for touch depends on it. Range checks come last and reject a bad value with
// an exception instead of clamping it.
void readAttributes(Node& node) {
    static const std::set<std::string> KINDS{"image", "button", "sprite", "text", "particle", "bar", "list", "scroll"};
    const Element element = node.element;
    node.kind = element.attribute("data-kind").as_string(svg::is(element, "text") ? "text" : "image");
    if (!KINDS.contains(node.kind)) throw std::invalid_argument("there is no kind \"" + node.kind + "\"");
    node.tag = static_cast<int>(svg::number(element, "data-tag", node.tag));
    node.visible = !element.attribute("data-hidden").as_bool();
    node.opacity = static_cast<int>(svg::number(element, "data-opacity", node.opacity));
    node.touch = element.attribute("data-touch").as_bool(node.kind == "button" || node.scrolls());
    node.scale = svg::number(element, "data-scale", node.scale);
    node.rotation = svg::number(element, "data-rotation", node.rotation);
    node.file = element.attribute("data-file").value();

    if (node.opacity < 0 || node.opacity > 255) throw std::invalid_argument("data-opacity should be 0 to 255");
    if (node.scale <= 0) throw std::invalid_argument("data-scale should be above 0");
    if (node.kind == "particle" && node.file.empty()) throw std::invalid_argument("a particle system needs data-file");
    if (node.kind == "text" && !svg::is(element, "text")) {
        throw std::invalid_argument("only a <text> can be live text");
    }
}

void addArtwork(Node& node, Element element) {
    if (svg::isUnpainted(element)) return;
    if (node.children.empty()) {
        (node.file.empty() ? node.artwork : node.standInArtwork).push_back(element);
        return;
    }
    // A child without an element is such a nameless run, and neighbouring shapes share it. It
    // takes its parent's path, so a fault in it is reported under the parent.
    if (node.children.back().element) node.children.push_back({.path = node.path});
    node.children.back().artwork.push_back(element);
}

void addText(Node& node, Element text) {
    node.text = LiveText::read(text);
    node.standInArtwork.push_back(text);
}

Node readNode(const Drawing& drawing, Element element, const std::string& parentPath);

// Sorts one element into its node. A labelled element starts a child; a group that merely holds
// nodes is opened up, and its contents join this node as if the group were not there; whatever is
// left is artwork and is not split further.
void addContent(const Drawing& drawing, Node& node, Element element) {
    if (svg::isLabelled(element)) {
        node.children.push_back(readNode(drawing, element, node.path));
    } else if (element.attribute(svg::TITLE).as_bool()) {
        if (node.kind != "button") throw std::invalid_argument("only a button has a title");
        addText(node, element);
    } else if (svg::holdsNodes(element)) {
        for (Element child : element.children()) addContent(drawing, node, child);
    } else {
        addArtwork(node, element);
    }
}

Node readNode(const Drawing& drawing, Element element, const std::string& parentPath) {
    Node node{.element = element, .name = element.attribute(svg::LABEL).value()};
    node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
    // The path is set before this so that complaints can name the node. A fault from a nested
    // child already carries the child's longer path and passes through unchanged.
    blaming(drawing.file(), node.path, [&] {
        readAttributes(node);
        if (node.kind == "text") {
            addText(node, element);
        } else if (svg::is(element, "g")) {
            for (Element child : element.children()) addContent(drawing, node, child);
        } else if (node.kind != "particle") {
            addArtwork(node, element);
        }
    });
    return node;
}

// Artwork inside a list or scroll view may lie far off the page, so the nearest such ancestor
// decides before any data-overflow is looked at. An overflow without a readable number counts as
// 0, which leaves the page itself as the limit.
Box limitOf(const Drawing& drawing, Element artwork) {
    for (Element e = artwork.parent(); e; e = e.parent()) {
        const std::string_view kind = e.attribute("data-kind").value();
        if (kind == "list" || kind == "scroll") return drawing.page().grown(SCROLL_OVERFLOW);
    }
    return drawing.page().grown(std::strtod(svg::inherited(artwork, "data-overflow").c_str(), nullptr));
}

// A run becomes a single picture, so it takes the union of its elements' limits and the largest of
// their zooms; a smaller zoom would blur the element that needs the most detail.
std::optional<Picture> renderRun(const Drawing& drawing, const Artwork& artwork) {
    if (artwork.empty()) return std::nullopt;
    Box limit = drawing.page();
    double zoom = 0;
    for (Element element : artwork) {
        limit = limit.united(limitOf(drawing, element));
        zoom = std::max(zoom, svg::zoom(element));
    }
    return renderCropped(drawing, artwork, limit, zoom);
}

void renderPictures(const Drawing& drawing, Node& node) {
    node.standIn = renderRun(drawing, node.standInArtwork);
    node.picture = renderRun(drawing, node.artwork);
    if (!node.artwork.empty() && !node.picture) {
        throw std::invalid_argument(std::string(node.element ? "its artwork" : "artwork after one of its children") +
                                    " comes out empty (if it lies off the page, give it data-overflow)");
    }
}

Box pointBox(Point point) {
    return {point.x, point.y};
}

Box findBox(const Node& node) {
    const Element element = node.element;
    const auto declared = svg::declaredBox(element);
    if (node.kind == "particle") {
        const Point centre{svg::number(element, "cx", 0), svg::number(element, "cy", 0)};
        return pointBox(declared ? declared->at({0.5, 0.5}) : svg::toPage(element).apply(centre));
    }
    if (declared) return *declared;
    if (node.kind == "text") return pointBox(node.text->origin);
    if (node.picture) return node.picture->covered;
    if (node.standIn) return node.standIn->covered;

    std::optional<Box> covered;
    for (const Node& child : node.children) {
        const Box box = child.box.empty() && child.standIn ? child.standIn->covered : child.box;
        covered = covered ? covered->united(box) : box;
    }
    if (!covered) throw std::invalid_argument("it has no artwork, so it needs data-box or children");
    return *covered;
}

// The anchor is a share of the box measured from its bottom-left corner, and data-anchor goes
// before data-pivot. A pivot is a point in the element's own coordinates: if it maps to 150,75 in
// a box at 100,50 of size 200 by 100, the anchor is 50 / 200 = 0.25 and (150 - 75) / 100 = 0.75.
void settleAnchor(Node& node) {
    if (node.kind == "text" && node.box.empty()) {
        // The game measures the text, so only the anchor can put it where it was drawn.
        node.anchor.x = node.text->alignment;
    } else if (const auto share = svg::numbers(node.element, "data-anchor", 2); !share.empty()) {
        node.anchor = {share[0], share[1]};
    } else if (const auto own = svg::numbers(node.element, "data-pivot", 2); !own.empty()) {
        const Point pivot = svg::toPage(node.element).apply(Point{own[0], own[1]});
        // A box without size cannot be divided by, so the box itself moves to the pivot.
        if (node.box.empty()) {
            node.box = pointBox(pivot);
        } else {
            node.anchor = {(pivot.x - node.box.x) / node.box.width, (node.box.bottom() - pivot.y) / node.box.height};
        }
    }
}

// Children come first because a node without artwork takes its box from theirs.
void layOut(const Drawing& drawing, Node& node) {
    for (Node& child : node.children) layOut(drawing, child);
    blaming(drawing.file(), node.path, [&] {
        node.box = findBox(node);
        settleAnchor(node);
    });
}

}  // namespace

// Lists this node and then its descendants, parents before children. The pointers lead into the
// `children` vectors, so they hold only while no child is added or removed and the tree is not
// moved.
std::vector<Node*> Node::flattened() {
    std::vector<Node*> nodes{this};
    for (Node& child : children) std::ranges::copy(child.flattened(), std::back_inserter(nodes));
    return nodes;
}

Node buildScene(const Drawing& drawing) {
    Node root{.element = drawing.root(), .kind = "node", .box = drawing.page(), .anchor = {0, 0}};
    blaming(drawing.file(), root.path, [&] {
        for (Element element : drawing.body()) addContent(drawing, root, element);
    });
    // The tree has its final shape by now, and rendering adds no children, so the pointers stay
    // valid across the threads.
    auto nodes = root.flattened();
    forEachInParallel(
        nodes, [&](Node* node) { blaming(drawing.file(), node->path, [&] { renderPictures(drawing, *node); }); });
    // The root is left out: its box and anchor were set above and must stay those of the page.
    for (Node& child : root.children) layOut(drawing, child);
    return root;
}

}  // namespace assets
