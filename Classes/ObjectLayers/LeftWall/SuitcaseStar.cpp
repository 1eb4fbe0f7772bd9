/*
 * Shows the empty suitcase as drawn, without handlers of its own.
 */
#include "Classes/ObjectLayers/LeftWall/SuitcaseStar.h"

bool SuitcaseStar::init() {
    return initFromScene(LAYER_NAME, Floats::NO) && finishInit();
}
