/*
 * Builds a clue to be looked at; `init` adds no taps of its own.
 */
#include "Classes/ObjectLayers/BackWall/RedPaper.h"

bool RedPaper::init() {
    return initFromScene(LAYER_NAME, Floats::NO) && finishInit();
}
