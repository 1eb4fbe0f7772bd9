/*
 * Answers questions about the running scene for scripts and for the player. A path is resolved
 * from the newest matching scene file down through its children, and the node found can then be
 * asked for its text, class or visibility. For taps, the touch dispatcher itself is asked who
 * would receive a point, so covers and blockers count as they do for a real finger. Nothing is
 * cached: the answers come from the director's present state and the pointers last no longer than
 * the nodes.
 */
#include "Tools/ScriptPlayer/Screen.h"

#include <cxxabi.h>

#include <algorithm>

#include "Classes/Common/Common.h"
#include "Classes/Scenes/GameScene.h"
#include "Classes/Scenes/ObjectLayer.h"
#include "Tools/ScriptPlayer/Player.h"

namespace {

// Spacing of the tried points in screen units. A box of 300 by 60 gives 100 by 20 points; halving
// the step would give about four times as many.
constexpr float SEARCH_STEP = 3;

// Parents come before their children. `visit` must not add or remove children, as the lists are
// being walked.
void forEachInTree(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (const auto& child : node.getChildren()) forEachInTree(*child, visit);
}

// The same file may be on screen more than once, so the highest serial number wins, wherever it is
// in the tree.
SceneFile* findNewest(const std::string& fileName) {
    SceneFile* newest = nullptr;
    Scene* scene = director().stage().getRunningScene();
    if (!scene) return nullptr;
    forEachInTree(*scene, [&](Node& node) {
        auto* root = dynamic_cast<SceneFile*>(&node);
        if (!root || root->getFileName() != fileName) return;
        if (!newest || root->getSerialNumber() > newest->getSerialNumber()) newest = root;
    });
    return newest;
}

bool takesTouches(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return widget && widget->isTouchEnabled();
}

/// Points all over the part of a node's box that is on the screen, and its centre.
void addPointsOver(const Node& node, std::vector<Vec2>& points) {
    const Rect box = node.getScreenBox();
    const Size screen = director().getWinSize();
    // Clipped to the screen and drawn in by 1, so a box from -20 to 1000 on a screen 960 wide is
    // searched from 1 to 959. For a box wholly outside, `last` falls below `first` and the loops
    // add nothing.
    const Vec2 first{std::max(box.left(), 0.0f) + 1, std::max(box.bottom(), 0.0f) + 1};
    const Vec2 last{std::min(box.right(), screen.width) - 1, std::min(box.top(), screen.height) - 1};
    if (Rect({}, screen).contains(box.centre())) points.push_back(box.centre());
    for (Vec2 point = first; point.y <= last.y; point.y += SEARCH_STEP) {
        for (point.x = first.x; point.x <= last.x; point.x += SEARCH_STEP) points.push_back(point);
    }
}

}  // namespace

// For "KingDrawer/front" this takes the newest root from KingDrawer.csb, then its child "front".
// The walk stops with null at the first step that isn't found.
Node* findNode(const std::string& path) {
    const auto steps = Tarn::Common::splitString(path, "/");
    Node* node = findNewest(steps.front() + ".csb");
    for (auto step = steps.begin() + 1; node && step != steps.end(); ++step) {
        node = step->starts_with('#') ? node->getChildByTag(Tarn::Common::stoi(step->substr(1)))
                                      : node->getChildByName(*step);
    }
    return node;
}

Node& requireNode(const std::string& path) {
    if (Node* node = findNode(path)) return *node;
    throw Unexpected(path, "no such node on " + screenName() + " (top layer: " + topLayerName() + ")");
}

// A clear ancestor hides the node only if it cascades its colour; the node's own opacity counts in
// either case.
bool isSeen(const Node& node) {
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (above->cascadesColor() && above->getOpacity() == TRANSPARENT) return false;
    }
    return node.isShown() && node.getOpacity() != TRANSPARENT;
}

std::optional<std::string> textOf(const Node& node) {
    if (const auto* text = dynamic_cast<const Text*>(&node)) return text->getString();
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->getTitleText();
    if (const auto* box = dynamic_cast<const EditBox*>(&node)) return box->getText();
    return std::nullopt;
}

// Gives the class of the object itself, not of the pointer. The demangled name is allocated with
// `malloc`, hence `std::free`.
std::string classNameOf(const Node* node) {
    if (!node) return "none";
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : "unknown";
}

std::string screenName() {
    // The running scene is just the holder; its first child is the screen.
    const Scene* scene = director().stage().getRunningScene();
    return classNameOf(scene && !scene->getChildren().empty() ? scene->getChildren().front().get() : nullptr);
}

std::string topLayerName() {
    const GameScene* screen = GameScene::current();
    return classNameOf(screen ? screen->getTopLayer() : nullptr);
}

// Without receivers, or with all of them covered, there is no point and the result is empty.
std::optional<Vec2> findPointToTap(Node& node) {
    std::vector<Node*> receivers{&node};
    if (!takesTouches(node)) {
        receivers.clear();
        forEachInTree(node, [&](Node& descendant) {
            if (takesTouches(descendant) && descendant.isShown()) receivers.push_back(&descendant);
        });
    }
    const auto candidates = director().touches().getCandidates();
    const auto reaches = [&](Vec2 point) {
        return std::ranges::count(receivers, TouchDispatcher::findReceiver(candidates, point)) > 0;
    };
    const Vec2 centre = node.getScreenBox().centre();
    // The centre is tried first, which spares most taps the search.
    if (Rect({}, director().getWinSize()).contains(centre) && reaches(centre)) return centre;

    std::vector<Vec2> points;
    for (const Node* receiver : receivers) addPointsOver(*receiver, points);
    // Nearest first, so the first point that reaches a receiver is the answer. Distances are from
    // the node's centre even when a descendant takes the touch.
    std::ranges::stable_sort(points, {}, [centre](Vec2 point) { return (point - centre).length(); });
    const auto found = std::ranges::find_if(points, reaches);
    return found == points.end() ? std::nullopt : std::optional(*found);
}

// Gives the first reason that fits, from the broadest to the narrowest, so the cover is looked for
// only once the node is known to be shown and to take touches.
std::string explainUntouchable(Node& node) {
    if (!node.isShown()) return "it hidden";
    if (!Player::isInputFree()) return "input blocked";
    if (!takesTouches(node)) return "it taking no touches";
    const Node* cover =
        TouchDispatcher::findReceiver(director().touches().getCandidates(), node.getScreenBox().centre());
    if (!cover) return "it off the screen";
    return "it under " + (takesTouches(*cover) ? SceneFile::pathOf(*cover) : classNameOf(cover));
}
