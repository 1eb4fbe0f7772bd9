#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Drawing.h"
#include "LiveText.h"
#include "Rasteriser.h"

namespace assets {

/// A node of a scene, laid out and rendered. Everything is still in the page's coordinates.
struct Node {
    /// Null for a nameless picture.
    svg::Element element;
    std::string kind = "image";
    std::string name;
    /// The names down to it, as in "front/open". A nameless picture has its parent's.
    std::string path;

    int tag = -1;
    bool visible = true;
    int opacity = 255;
    bool touch = false;
    double scale = 1;
    double rotation = 0;

    Box box;
    Point anchor{0.5, 0.5};

    Artwork artwork;
    std::optional<Picture> picture;
    /// A named picture or a particle file.
    std::string file;
    std::optional<LiveText> text;
    /// The drawn form of live text, or of a named picture's placeholder. Only previews show it.
    Artwork standInArtwork;
    std::optional<Picture> standIn;

    std::vector<Node> children;

    bool scrolls() const { return kind == "list" || kind == "scroll"; }
    /// This node and all below it, in drawing order.
    std::vector<Node*> flattened();
};

/// Splits a drawing into its nodes, renders their artwork and settles their boxes.
Node buildScene(const Drawing& drawing);

}  // namespace assets
