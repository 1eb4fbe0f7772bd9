/*
 * Loads the scene for the throne's note and adds nothing more.
 */
#include "Classes/ObjectLayers/RightWall/KingChair.h"

bool KingChair::init() {
    return initFromScene(LAYER_NAME, Floats::NO) && finishInit();
}
