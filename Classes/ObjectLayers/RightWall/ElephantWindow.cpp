/*
 * Only loads its scene, with no state or event of its own.
 */
#include "Classes/ObjectLayers/RightWall/ElephantWindow.h"

bool ElephantWindow::init() {
    return initFromScene(LAYER_NAME, Floats::YES) && finishInit();
}
