/*
 * Guards a small door with the lamp lock: a tap shows `LampInput` until it is solved, and later
 * swings the door open or shut. The door's opacity tells the tap handler which way to go, and
 * `loadLayer` has the door open by itself after the solution.
 */
#include "Classes/ObjectLayers/FrontWall/ArtView.h"

#include "Classes/ObjectLayers/FrontWall/Art.h"
#include "Classes/ObjectLayers/Locks/LampInput.h"

bool ArtView::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    openDoor = front()->get(ObjectName::OBJ);
    binoculars = front()->get(ObjectName::ITEM);

    setItemEvent(ItemType::BINOCULARS, binoculars);
    setWidgetEvent(openDoor, [this] {
        if (!isDone(ConditionType::LAMP_SOLVED)) {
            showNextLayer(LampInput::create());
        } else if (openDoor->getOpacity() == TRANSPARENT) {
            open();
        } else {
            close();
        }
    });
    setHotSpot<Art>(front()->get(ObjectName::ART));
    return finishInit();
}

void ArtView::loadLayer() {
    openIfSolved(ConditionType::LAMP_SOLVED, ConditionType::ART_DOOR_OPENED, 1, [this] { open(); });
    // They show only while the door is open, so a fresh view starts without them.
    binoculars->setVisible(false);
}

void ArtView::open() {
    binoculars->setVisible(!isGot(ItemType::BINOCULARS));
    openDoor->setOpacity(OPAQUE);
    playEffect(fileName::DOOR_OPEN_LIGHT, {.volume = 0.5f});
}

void ArtView::close() {
    binoculars->setVisible(false);
    openDoor->setOpacity(TRANSPARENT);
    playEffect(fileName::DOOR_CLOSE_LIGHT);
}
