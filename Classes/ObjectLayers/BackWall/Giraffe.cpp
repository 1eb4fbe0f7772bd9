/*
 * Builds a view that is there to be looked at: `init` registers no taps of its own.
 */
#include "Classes/ObjectLayers/BackWall/Giraffe.h"

bool Giraffe::init() {
    return initFromScene(LAYER_NAME, Floats::YES) && finishInit();
}
