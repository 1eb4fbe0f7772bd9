/*
 * Leads from the cabinet at a distance to its drawers, and refreshes the codes on the locks
 * whenever loadLayer runs.
 */
#include "Classes/ObjectLayers/LeftWall/DoorDrawerView.h"

#include "Classes/ObjectLayers/LeftWall/DoorDrawer.h"
#include "Classes/ObjectLayers/LockCodes.h"

bool DoorDrawerView::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    front()->get(ObjectName::RELOCKED)->setVisible(isSecondRound());
    setHotSpot<DoorDrawer>(front()->get(ObjectName::OBJ));
    return finishInit();
}

void DoorDrawerView::loadLayer() {
    showSolvedCodes(*front());
}
