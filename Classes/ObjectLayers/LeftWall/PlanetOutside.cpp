/*
 * Shows its scene as drawn, without handlers of its own.
 */
#include "Classes/ObjectLayers/LeftWall/PlanetOutside.h"

bool PlanetOutside::init() {
    return initFromScene(LAYER_NAME, Floats::YES) && finishInit();
}
