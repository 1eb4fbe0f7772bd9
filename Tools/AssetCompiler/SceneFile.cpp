/*
 * Lays out a drawing with buildScene, describes the node tree as JSON and saves that as CBOR
 * beside the pictures it refers to. describe works down from the root, passing each child its
 * parent's Space, so that positions are relative to the parent's box. One Album goes through the
 * whole recursion, collecting bitmaps and giving back their file names. It only points at bitmaps
 * inside the tree, so the tree has to outlive the album's write.
 */
#include "SceneFile.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "Encoding.h"
#include "Files.h"
#include "Parallel.h"
#include "Scene.h"

namespace assets {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int FORMAT = 1;

/// The different pictures of one scene, and the files that they go to.
class Album {
public:
    explicit Album(fs::path stem) : stem(std::move(stem)) {}

    std::string add(const Bitmap& bitmap) {
        for (const Entry& entry : entries) {
            // Equal bitmaps share one file, so a picture repeated in a scene is stored once.
            if (*entry.bitmap == bitmap) return entry.file;
        }
        // JPEG has no alpha channel, so a bitmap with any transparency has to become a PNG.
        const char* ending = bitmap.isOpaque() ? ".jpg" : ".png";
        // The number is the count before this entry goes in: stem "UI/Images/Shop" gives
        // "UI/Images/Shop-0.png", then "UI/Images/Shop-1.jpg".
        entries.push_back({&bitmap, stem.generic_string() + "-" + std::to_string(entries.size()) + ending});
        return entries.back().file;
    }

    std::vector<std::string> write(const fs::path& resources) const {
        forEachInParallel(entries, [&](const Entry& entry) { writePicture(resources / entry.file, *entry.bitmap); });
        std::vector<std::string> files;
        for (const Entry& entry : entries) files.push_back(entry.file);
        return files;
    }

private:
    struct Entry {
        const Bitmap* bitmap;
        std::string file;
    };

    fs::path stem;
    std::vector<Entry> entries;
};

/// Rounds away the noise that transforms leave.
double tidy(double value) {
    return std::round(value * 1e5) / 1e5;
}

/// A node's coordinates: from the bottom-left corner of its box, y up, in units of `scale` points of the page.
struct Space {
    Box box;
    double scale = 1;

    double length(double onPage) const { return tidy(onPage / scale); }
    // With a box at (100, 200) of 50 x 40 and scale 2, the page's (120, 230) becomes (10, 5): 20 /
    // 2 across, and (240 - 230) / 2 up from the bottom.
    json point(Point p) const { return {length(p.x - box.x), length(box.bottom() - p.y)}; }
    json rect(const Box& b) const {
        return {length(b.x - box.x), length(box.bottom() - b.bottom()), length(b.width), length(b.height)};
    }
};

json describeText(const Node& node, const Space& own) {
    const LiveText& text = *node.text;
    // A button's title is centred and kept on one line, whatever alignment the text itself has.
    const bool isTitle = node.kind == "button";
    return {{"string", text.string},
            {"size", own.length(text.size)},
            {"color", text.color},
            {"align", isTitle || text.alignment == 0.5 ? "center"
                      : text.alignment == 0            ? "left"
                                                       : "right"},
            {"wrap", !isTitle && !node.box.empty()}};
}

json describe(const Node& node, const Space& parent, Album& album) {
    // Scales multiply on the way down: 1.5 inside 2 gives 3. The position below is measured in the
    // parent's space, but sizes and contents in this one.
    const Space own{node.box, parent.scale * node.scale};
    json result{{"kind", node.kind},
                {"position", parent.point(node.box.at(node.anchor))},
                {"size", {own.length(node.box.width), own.length(node.box.height)}},
                {"anchor", {tidy(node.anchor.x), tidy(node.anchor.y)}}};

    // A key is left out when its value equals a fresh Node's, so changing a default in Node also
    // changes what a missing key means.
    const Node usual;
    const auto addIfUnusual = [&](const char* key, auto Node::*member) {
        if (node.*member != usual.*member) result[key] = node.*member;
    };
    addIfUnusual("name", &Node::name);
    addIfUnusual("tag", &Node::tag);
    addIfUnusual("visible", &Node::visible);
    addIfUnusual("opacity", &Node::opacity);
    addIfUnusual("touch", &Node::touch);
    addIfUnusual("scale", &Node::scale);
    addIfUnusual("rotation", &Node::rotation);

    // This has to come before the test of `file`, or a particle file would be listed as a picture.
    if (node.kind == "particle") {
        result["file"] = node.file;
    } else if (!node.file.empty()) {
        result["picture"] = {{"file", node.file}, {"rect", own.rect(node.box)}};
    } else if (node.picture) {
        // A rendered picture keeps its own place, which may differ from the node's box; a named
        // one fills the box.
        result["picture"] = {{"file", album.add(node.picture->bitmap)}, {"rect", own.rect(node.picture->place)}};
    }
    if (node.text) result["text"] = describeText(node, own);
    for (const Node& child : node.children) result["children"].push_back(describe(child, own, album));
    return result;
}

}  // namespace

Manifest compileScene(const Drawing& drawing, const fs::path& resources, const fs::path& folder) {
    const Node root = buildScene(drawing);
    const std::string name = drawing.file().stem().string();
    Album album((folder / "Images" / name).lexically_normal());
    std::string bytes;
    // The root has no parent, so it is placed within its own box. Describing it also fills the
    // album, so this must come before the album is written.
    json::to_cbor({{"format", FORMAT}, {"root", describe(root, {root.box}, album)}}, bytes);

    Manifest manifest{.files = album.write(resources)};
    // Copied before the `.csb` joins the list, so that only pictures are preloaded.
    if (drawing.root().attribute("data-preload").as_bool()) manifest.preloaded = manifest.files;
    manifest.files.push_back((folder / (name + ".csb")).lexically_normal().generic_string());
    writeFile(resources / manifest.files.back(), bytes);
    return manifest;
}

}  // namespace assets
