/*
 * Runs a chest of drawers from two tables that a subclass hands to `initCabinet`: its locks and
 * its item spots. A tap goes through `tapDrawer`, which shuts an open drawer, shows the next
 * unopened lock or slides the drawer open. Once a lock is solved, `loadLayer` has its drawer slide
 * open by itself. The visibility of the open pictures is the record of what is open.
 */
#include "Classes/ObjectLayers/Cabinet.h"

#include "Classes/ObjectLayers/LockCodes.h"

namespace {

constexpr int DRAWER_COUNT = 3;
constexpr float OPENING_DELAY = 0.9f;

bool isWaiting(ItemType item) {
    return item != ItemType::NONE && !isGot(item);
}

}  // namespace

bool Cabinet::initCabinet(const std::string& sceneFile, std::vector<DrawerLock> drawerLocks,
                          std::vector<ItemSpot> itemSpots) {
    if (!initFromScene(sceneFile, Floats::YES)) return false;
    locks = std::move(drawerLocks);
    spots = std::move(itemSpots);
    for (int number = 1; number <= DRAWER_COUNT; ++number) {
        setupButton(front()->getTagged(number));
        // Kept in drawer order, so that `slideOpen` finds drawer 3 at index 2.
        openPictures.push_back(front()->getNumbered(number));
    }
    // The item is fixed here, for the round in which the cabinet is built.
    for (const ItemSpot& spot : spots) setItemEvent(itemOnOffer(spot), front()->get(spot.name));
    hideSpots();
    setWidgetEvent(front(), [this] {
        if (!canOpen()) closeAll();
    });
    return finishInit();
}

void Cabinet::loadLayer() {
    showSolvedCodes(*front());
    for (const DrawerLock& lock : locks) {
        // The callback keeps a reference into `locks`, so that vector must not change after
        // `initCabinet`.
        openIfSolved(lock.solved, lock.opened, OPENING_DELAY, [this, &lock] {
            slideOpen(lock.drawer);
            front()->get(lock.reveals)->setVisible(true);
        });
    }
}

bool Cabinet::canOpen() const {
    return std::ranges::none_of(openPictures, &Widget::isVisible);
}

bool Cabinet::isClose() const {
    return canOpen() || !GameManager::getInstance()->isItemViewLayer();
}

void Cabinet::closeAll() {
    for (Widget* picture : openPictures) picture->setVisible(false);
    playEffect(fileName::DOOR_CLOSE_LIGHT);
    hideSpots();
}

ItemType Cabinet::itemOnOffer(const ItemSpot& spot) {
    const bool isReplaced = isSecondRound() && spot.secondRoundItem != ItemType::NONE;
    // A spot stocked just for the second round offers that item in both; `isStocked` keeps it
    // hidden in the first.
    return isReplaced || spot.item == ItemType::NONE ? spot.secondRoundItem : spot.item;
}

bool Cabinet::isStocked(const ItemSpot& spot) {
    return isWaiting(spot.item) || (isSecondRound() && isWaiting(spot.secondRoundItem));
}

void Cabinet::setupButton(Widget* button) {
    setWidgetEvent(button, [this, drawer = Drawer{button->getTag()}] { tapDrawer(drawer); });
}

void Cabinet::tapDrawer(Drawer drawer) {
    if (!canOpen()) return closeAll();
    // A drawer's first unopened lock wins: with the first of two opened, the tap shows the second.
    for (const DrawerLock& lock : locks) {
        const bool isFitted = lock.drawer == drawer && (!lock.secondRoundOnly || isSecondRound());
        if (isFitted && !isDone(lock.opened)) return showNextLayer(lock.create());
    }
    slideOpen(drawer);
    for (const ItemSpot& spot : spots) front()->get(spot.name)->setVisible(spot.drawer == drawer && isStocked(spot));
}

void Cabinet::slideOpen(Drawer drawer) {
    playEffect(fileName::DRAWER_OPEN, {.volume = 0.4f});
    openPictures.at(static_cast<int>(drawer) - 1)->setVisible(true);
}

void Cabinet::hideSpots() {
    for (const ItemSpot& spot : spots) front()->get(spot.name)->setVisible(false);
}
