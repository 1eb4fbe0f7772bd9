/*
 * Loads its scene and adds no behaviour of its own.
 */
#include "Classes/ObjectLayers/BackWall/ClockNeedle.h"

bool ClockNeedle::init() {
    return initFromScene(LAYER_NAME, Floats::NO) && finishInit();
}
