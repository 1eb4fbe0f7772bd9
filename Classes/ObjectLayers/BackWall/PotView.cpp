/*
 * Leads from the pot's corner to two close-ups. The corner's look comes from shared loaders, of
 * which `PotViewAx` uses `loadPotCorner` too.
 */
#include "Classes/ObjectLayers/BackWall/PotView.h"

#include "Classes/ObjectLayers/BackWall/BackWallState.h"
#include "Classes/ObjectLayers/BackWall/Pot.h"
#include "Classes/ObjectLayers/BackWall/PotViewAx.h"

bool PotView::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    setHotSpot<PotViewAx>(front()->get(ObjectName::RED));
    setHotSpot<Pot>(front()->get(ObjectName::POT));
    return finishInit();
}

void PotView::loadLayer() {
    loadNeighbours(*front());
    loadPotCorner(*front());
}
