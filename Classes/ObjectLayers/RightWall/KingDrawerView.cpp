/*
 * Shows the cabinet with one hot spot that leads to `KingDrawer`, and puts the solved codes on it
 * when the layer loads.
 */
#include "Classes/ObjectLayers/RightWall/KingDrawerView.h"

#include "Classes/ObjectLayers/LockCodes.h"
#include "Classes/ObjectLayers/RightWall/KingDrawer.h"

bool KingDrawerView::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    setHotSpot<KingDrawer>(front()->get(ObjectName::OBJ));
    return finishInit();
}

void KingDrawerView::loadLayer() {
    showSolvedCodes(*front());
}
