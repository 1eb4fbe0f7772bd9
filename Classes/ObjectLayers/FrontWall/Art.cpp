/*
 * Builds the picture from its scene and adds no taps to it.
 */
#include "Classes/ObjectLayers/FrontWall/Art.h"

bool Art::init() {
    return initFromScene(LAYER_NAME, Floats::YES) && finishInit();
}
