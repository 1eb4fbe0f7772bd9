/*
 * Draws the room's four walls from the saved progress and opens the view behind each spot the
 * player taps. loadLayer works out which pictures show on each wall, from items used or got,
 * conditions done and whether this is the second round; it keeps no state of its own for them, so
 * it can be run again after any change. The setup methods attach the taps once, in init, and some
 * of these choose their view at the moment of the tap. Two looping hints, bubbles and bells, play
 * on the back wall.
 */
#include "Classes/Scenes/HomeLayer.h"

#include <span>

#include "Classes/ObjectLayers/BackWall/BackWallState.h"
#include "Classes/ObjectLayers/BackWall/BoxView.h"
#include "Classes/ObjectLayers/BackWall/Clock.h"
#include "Classes/ObjectLayers/BackWall/Giraffe.h"
#include "Classes/ObjectLayers/BackWall/GirlSand.h"
#include "Classes/ObjectLayers/BackWall/PotView.h"
#include "Classes/ObjectLayers/BackWall/RabbitView.h"
#include "Classes/ObjectLayers/Bells.h"
#include "Classes/ObjectLayers/Bubbles.h"
#include "Classes/ObjectLayers/FrontWall/Airplane.h"
#include "Classes/ObjectLayers/FrontWall/ArtView.h"
#include "Classes/ObjectLayers/FrontWall/Boy.h"
#include "Classes/ObjectLayers/FrontWall/FrontWallState.h"
#include "Classes/ObjectLayers/FrontWall/PlanetInsideView.h"
#include "Classes/ObjectLayers/FrontWall/Wolf.h"
#include "Classes/ObjectLayers/LeftWall/BalloonTree.h"
#include "Classes/ObjectLayers/LeftWall/Door.h"
#include "Classes/ObjectLayers/LeftWall/DoorDrawerView.h"
#include "Classes/ObjectLayers/LeftWall/ElephantWindowInk.h"
#include "Classes/ObjectLayers/LeftWall/PlanetOutsideView.h"
#include "Classes/ObjectLayers/LeftWall/SuitcaseView.h"
#include "Classes/ObjectLayers/LeftWall/Tree.h"
#include "Classes/ObjectLayers/LeftWall/TreeTrunk.h"
#include "Classes/ObjectLayers/LeftWall/TreeView.h"
#include "Classes/ObjectLayers/LockCodes.h"
#include "Classes/ObjectLayers/Locks/Box.h"
#include "Classes/ObjectLayers/RightWall/Ax.h"
#include "Classes/ObjectLayers/RightWall/ElephantWindow.h"
#include "Classes/ObjectLayers/RightWall/KingDrawerView.h"
#include "Classes/ObjectLayers/RightWall/KingView.h"
#include "Classes/ObjectLayers/RightWall/SheepView.h"
#include "Classes/ObjectLayers/RightWall/Well.h"
#include "Classes/ObjectLayers/RightWall/WellView.h"

namespace {

constexpr Rect FOUR_WALLS{0, 0, 2560, 736};
constexpr int MOST_DECORATIONS = 4;

struct Rule {
    const char* picture;
    bool visible;
};

// Sets each picture both ways, shown or hidden, so a reload also hides what an earlier one showed.
void applyRules(Node* wall, std::span<const Rule> rules) {
    for (const auto& [picture, visible] : rules) wall->get<Node>(picture)->setVisible(visible);
}

using enum ItemType;
using enum ConditionType;

/// The children and the bell jar stand in front of every wall.
void loadMidRoom(Node* wall) {
    // The rose is a chain: "rosedown" shows from the use of the hammer to that of the watering
    // can, and "no" from then on. In the second round the bookcase goes once HAMMER_2 is used, but
    // the book stays until it is taken.
    const Rule rules[] = {
        {"boy", !isDone(PLANET_PAINTED)},
        {"light", isDone(PLANET_PAINTED) && !isGot(LAMP)},
        {"rosedown", isUsed(HAMMER) && !isUsed(WATERING_CAN)},
        {"no", isUsed(WATERING_CAN)},
        {"girl", isSecondRound()},
        {"bookcase", isSecondRound() && !isUsed(HAMMER_2)},
        {"book", isSecondRound() && !isGot(BOOK_IN_JAR)},
    };
    applyRules(wall, rules);
}

// The planet's colour depends on the round. In the first, "white" gives way to "red" once the
// planet is painted; in the second, "white" stays hidden and "red" waits until the book in the
// planet has been taken.
void loadFrontWall(Node* wall) {
    const bool firstRound = !isSecondRound();
    const Rule rules[] = {
        {"star", firstRound},
        {"balloon", isSecondRound() && !isUsed(NEEDLE_2)},
        {"key", isUsed(NEEDLE_2) && !isGot(KEY_2)},
        {"open", isToolboxOpen()},
        {"bread", isSandwichInView()},
        {"spanner", isSpannerInView()},
        {"booktoolbox", isToolboxBookInView()},
        {"girlplane", isWrenAtPlane()},
        {"hammer", hasWrenToyHammer()},
        {"white", firstRound && !isDone(PLANET_PAINTED)},
        {"red", (firstRound && isDone(PLANET_PAINTED)) || isGot(BOOK_IN_PLANET)},
        {"boymoon", isDone(PLANET_PAINTED) && !isUsed(WATERING_CAN)},
    };
    applyRules(wall, rules);
}

void loadRightWall(Node* wall) {
    const bool firstRound = !isSecondRound();
    // Smoke, particles and the lever riding on them share this flag. Once the sign is painted all
    // three go, and "fall" shows the lever until it is picked up.
    const bool geyserBlows = !isDone(SIGN_PAINTED);
    const Rule rules[] = {
        {"obj", firstRound},
        {"well", firstRound && isUsed(LEVER)},
        {"welllever", firstRound && isUsed(LEVER)},
        {"ax", isSecondRound() && !isUsed(SCISSORS)},
        {"king", !isUsed(BIG_SPANNER)},
        {"smoke", geyserBlows},
        {"particle", geyserBlows},
        {"lever", geyserBlows},
        {"fall", !geyserBlows && !isGot(LEVER)},
        {"elephant", firstRound},
        {"bird", isSecondRound()},
    };
    applyRules(wall, rules);
}

void loadBackWall(Node* wall) {
    // This wall has no table here: backWallPictures supplies the names and their visibility.
    for (const auto& [picture, visible] : backWallPictures()) wall->get(picture)->setVisible(visible);
}

void loadLeftWall(Node* wall) {
    const bool firstRound = !isSecondRound();
    // The tree is felled once per round. In the first it stands until AX is used; in the second it
    // stands again, although AX is used, until AX_2 is. With both used, neither half holds and it
    // is gone.
    const bool treeStands = !isUsed(AX) || (isSecondRound() && !isUsed(AX_2));
    // The suitcase closes again between rounds: SUITCASE_OPENED shows it open only in the first,
    // and the second needs SUITCASE_2_OPENED. The white roller ignores the round, so it shows from
    // the first opening until it is taken.
    const Rule rules[] = {
        {"relocked", isSecondRound()},
        {"tree", treeStands},
        {"balloon", !isUsed(NEEDLE)},
        {"paper", firstRound && treeStands},
        {"bookgreen", isSecondRound() && !isUsed(AX_2)},
        {"booktree", isUsed(AX_2) && !isGot(BOOK_IN_TREE)},
        {"carrot", isUsed(AX_2) && !isGot(CARROT_2)},
        {"close", !isDone(WINDOW_OPENED)},
        {"open", isDone(WINDOW_OPENED)},
        {"elephant", isDone(WINDOW_OPENED)},
        {"ink", isDone(WINDOW_OPENED) && !isGot(INK)},
        {"planet", isUsed(WATERING_CAN)},
        {"opensuitcase", (firstRound && isDone(SUITCASE_OPENED)) || isDone(SUITCASE_2_OPENED)},
        {"roller", isDone(SUITCASE_OPENED) && !isGot(WHITE_ROLLER)},
        {"escape", isSecondRound() && isDone(SUITCASE_2_OPENED)},
        {"booksuitcase", isDone(SUITCASE_2_OPENED) && !isGot(BOOK_IN_SUITCASE)},
    };
    applyRules(wall, rules);
}

}  // namespace

bool HomeLayer::init() {
    if (!ObjectLayer::init(FOUR_WALLS)) return false;
    rootNode = addSceneFile(*this, LAYER_NAME);
    for (const char* name : {ObjectName::FRONT, ObjectName::RIGHT, ObjectName::BACK, ObjectName::LEFT}) {
        Widget* side = rootNode->get(name);
        // True only for the first name, as points is still empty then, so the room opens on the
        // front wall.
        side->setVisible(points.empty());
        points.emplace_back(side);
        // Comes after the wall is added, so the size is already this wall's number: 1 for front, 2
        // for right, 3 for back, 4 for left. The scene file's numbered decorations have to follow
        // the order of the names above.
        decorations.emplace_back(rootNode->getNumbered(static_cast<int>(points.size())));
        floatChildren(*decorations.back().get(), MOST_DECORATIONS);
        setHotSpot<Boy>(side->get("princess"));
    }
    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
    // Needs points filled by the loop above, since it goes through them and draws each wall.
    loadLayer();
    // Started here and not in loadLayer, which runs again on each refresh and would add another
    // round of bells on top of the first.
    if (isSecondRound()) clockAction();
    return true;
}

void HomeLayer::loadLayer() {
    for (Widget* side : points) {
        loadMidRoom(side);
        showSolvedCodes(*side);
    }
    loadFrontWall(wall(Wall::FRONT));
    loadRightWall(wall(Wall::RIGHT));
    loadBackWall(wall(Wall::BACK));
    loadLeftWall(wall(Wall::LEFT));
    // loadLayer runs many times after the corkscrew is used; without the flag each run would start
    // one more loop of bubbles.
    if (isUsed(CORKSCREW) && !actionStarted) action();
}

void HomeLayer::setupFrontObjects() {
    setHotSpot<PlanetInsideView>(wall(Wall::FRONT)->get("planet"));
    setHotSpot<Wolf>(wall(Wall::FRONT)->get("left"));
    setHotSpot<Airplane>(wall(Wall::FRONT)->get("center"));
    setHotSpot<ArtView>(wall(Wall::FRONT)->get("right"));
}

void HomeLayer::setupRightObjects() {
    setHotSpot<SheepView>(wall(Wall::RIGHT)->get("planet"));
    setHotSpot<KingView>(wall(Wall::RIGHT)->get("center"));
    setHotSpot<KingDrawerView>(wall(Wall::RIGHT)->get("right"));
    setHotSpot<ElephantWindow>(wall(Wall::RIGHT)->get("elephant"));
    setWidgetEvent(wall(Wall::RIGHT)->get("left"), [this] {
        // "ax" shows only in the second round and until the scissors are used, so the order of
        // tests gives Ax, then WellView, and Well in the first round. The test reads the picture
        // itself, so the view opened matches what loadRightWall last drew.
        if (shows(Wall::RIGHT, "ax")) return showNextLayer(Ax::create());
        if (isSecondRound()) return showNextLayer(WellView::create());
        showNextLayer(Well::create());
    });
}

void HomeLayer::setupBackObjects() {
    setHotSpot<RabbitView>(wall(Wall::BACK)->get("planet"));
    setHotSpot<Clock>(wall(Wall::BACK)->get("left"));
    setHotSpot<PotView>(wall(Wall::BACK)->get("center"));
    setHotSpot<Giraffe>(wall(Wall::BACK)->get("giraffe"));
    setWidgetEvent(wall(Wall::BACK)->get("right"), [] {
        // The round is asked for at each tap, not when the handler is set.
        if (isSecondRound()) return showNextLayer(BoxView::create());
        showNextLayer(GirlSand::create());
    });
}

void HomeLayer::setupLeftObjects() {
    setHotSpot<PlanetOutsideView>(wall(Wall::LEFT)->get("planet"));
    setHotSpot<DoorDrawerView>(wall(Wall::LEFT)->get("left"));
    setHotSpot<SuitcaseView>(wall(Wall::LEFT)->get("right"));
    setHotSpot<ElephantWindowInk>(wall(Wall::LEFT)->get("elephant"));
    setHotSpot<Tree>(wall(Wall::LEFT)->get("paper"));
    setWidgetEvent(wall(Wall::LEFT)->get("center"), [this] {
        // The tests go from front to back of what stands here. Until the needle is used the
        // balloon wins, even with the tree showing. Then the tree leads to TreeView while it
        // stands; once felled, its place leads to Door in the first round and to TreeTrunk in the
        // second.
        if (shows(Wall::LEFT, "balloon")) return showNextLayer(BalloonTree::create());
        if (shows(Wall::LEFT, "tree")) return showNextLayer(TreeView::create());
        if (isSecondRound()) return showNextLayer(TreeTrunk::create());
        showNextLayer(Door::create());
    });
}

void HomeLayer::action() {
    actionStarted = true;
    // Hands itself on as the callback, which is what keeps the bubbles coming after the first
    // call.
    blowBubbles(
        *wall(Wall::BACK),
        {.crater = {350, 760}, .path = {.control2 = {70, -30}, .end = {80, 280}}, .flightTime = 4, .finalScale = 0.15f},
        [this] { action(); });
}

void HomeLayer::clockAction() {
    // The order rung is the constant that Box itself holds, so changing the code there changes
    // this hint with it.
    ringBells(*wall(Wall::BACK), {.order = Box::CORRECT_ARRAY, .again = [this] { clockAction(); }});
}
