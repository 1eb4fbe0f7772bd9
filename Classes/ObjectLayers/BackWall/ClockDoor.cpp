/*
 * Sends a tap to the lock until that is solved, and afterwards opens the door, whose opacity tells
 * whether it is shut.
 */
#include "Classes/ObjectLayers/BackWall/ClockDoor.h"

bool ClockDoor::initDoor(const Setup& doorSetup) {
    // Kept first, as every later step reads from it.
    setup = doorSetup;
    if (!initFromScene(setup.scene, Floats::NO)) return false;
    door = front()->get(ObjectName::OPEN);
    item = front()->get(setup.itemPicture);
    setItemEvent(setup.item, item);
    item->setVisible(false);
    setWidgetEvent(door, [this] { tapDoor(); });
    return finishInit();
}

void ClockDoor::loadLayer() {
    openIfSolved(setup.solved, setup.opened, 1, [this] { open(); });
}

void ClockDoor::tapDoor() {
    if (!isDone(setup.solved)) {
        showNextLayer(createLock());
    } else if (door->getOpacity() == TRANSPARENT) {
        open();
    }
}

void ClockDoor::open() {
    door->setOpacity(OPAQUE);
    // An item already taken does not reappear.
    item->setVisible(!isGot(setup.item));
    playEffect(fileName::DOOR_CLOSE_LIGHT);
}
