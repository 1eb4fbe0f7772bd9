/*
 * Shows what lies behind the pot, where a tap on the ax has two outcomes. Until `RECORDER` is
 * used, it brings up the snake's close-up instead; afterwards it picks the ax up.
 */
#include "Classes/ObjectLayers/BackWall/PotViewAx.h"

#include "Classes/ObjectLayers/BackWall/BackWallState.h"
#include "Classes/ObjectLayers/BackWall/Pot.h"
#include "Classes/ObjectLayers/BackWall/RedPaper.h"

bool PotViewAx::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    ax = front()->get(ObjectName::AX);
    setWidgetEvent(ax, [this] {
        if (isUsed(ItemType::RECORDER)) {
            setItem();
        } else {
            showNextLayer(Pot::create());
        }
    });
    setHotSpot<RedPaper>(front()->get(ObjectName::RED));
    return finishInit();
}

void PotViewAx::loadLayer() {
    loadPotCorner(*front());
}

void PotViewAx::setItem() {
    pickUp(ItemType::AX, ax);
}
