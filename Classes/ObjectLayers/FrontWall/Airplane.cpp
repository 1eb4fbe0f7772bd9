/*
 * Leads to Wren and to her toolbox, and draws both from shared wall queries, some of which `Boy`
 * also asks, so that the views agree.
 */
#include "Classes/ObjectLayers/FrontWall/Airplane.h"

#include "Classes/ObjectLayers/FrontWall/AirplaneGirl.h"
#include "Classes/ObjectLayers/FrontWall/FrontWallState.h"
#include "Classes/ObjectLayers/FrontWall/Toolbox.h"

bool Airplane::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    setHotSpot<AirplaneGirl>(front()->get(ObjectName::GIRL));
    setHotSpot<Toolbox>(front()->get(ObjectName::OPEN));
    return finishInit();
}

void Airplane::loadLayer() {
    front()->get(ObjectName::GIRL)->setVisible(isWrenAtPlane());
    front()->get(ObjectName::HAMMER)->setVisible(hasWrenToyHammer());
    // Made transparent rather than hidden, because a hidden widget takes no taps and this one is
    // also the way to a shut toolbox.
    front()->get(ObjectName::OPEN)->setOpacity(opaqueIf(isToolboxOpen()));
    front()->get(ObjectName::BREAD)->setVisible(isSandwichInView());
    front()->get(ObjectName::ITEM)->setVisible(isSpannerInView());
    front()->get(ObjectName::BOOK)->setVisible(isToolboxBookInView());
}
