/*
 * Lets either ax fell the tree and bares the door behind it. loadLayer sets the still picture from
 * the items already used, while chop spends the ax and plays the change.
 */
#include "Classes/ObjectLayers/LeftWall/TreeView.h"

#include "Classes/ObjectLayers/LeftWall/Door.h"

namespace {

// Covers the whole scene: the blow's three steps take 1.5 seconds, and the tree's fade starts at 1
// and ends at 2.
constexpr float CHOP_TIME = 2;

}  // namespace

bool TreeView::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    closeDelay = CHOP_TIME;
    blow = front()->get(ObjectName::OBJ);
    tree = front()->get(ObjectName::TREE);
    door = front()->get(ObjectName::DOOR);
    tree->get(ObjectName::PAPER)->setVisible(!isSecondRound());
    tree->get(ObjectName::BOOK)->setVisible(isSecondRound());
    setHotSpot<Door>(door);
    setWidgetEvent(front(), [this] {
        const ItemType tool = selectedItem();
        if (tool == ItemType::AX || tool == ItemType::AX_2) chop(tool);
    });
    return finishInit();
}

void TreeView::loadLayer() {
    // A used AX clears the way in the first round only. In the second the tree stands until AX_2
    // is used, and the door stays hidden here either way.
    const bool wayIsClear = isUsed(ItemType::AX) && !isSecondRound();
    tree->setOpacity(opaqueIf(!wayIsClear && !isUsed(ItemType::AX_2)));
    door->setVisible(wayIsClear);
}

void TreeView::chop(ItemType ax) {
    spend(ax);
    holdPlayer(CHOP_TIME);
    playEffect(fileName::DHUKUSHI, {.volume = 0.7f});
    blow->run(sequence(fadeIn(0.5f), delay(0.5f), fadeOut(0.5f)));
    // In the second round it is the wall that shows the tree down, with what has fallen out of it.
    tree->runAfter(1.0f, fadeTo(1.0f, opaqueIf(isSecondRound())));
    door->setVisible(true);
    if (isSecondRound()) closeThen([] { playEffect(fileName::GREATE); });
}
