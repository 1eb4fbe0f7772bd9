/*
 * Shows the book's view, with Wren and the toy hammer drawn from the shared wall state.
 */
#include "Classes/ObjectLayers/FrontWall/Book.h"

#include "Classes/ObjectLayers/FrontWall/FrontWallState.h"

bool Book::init() {
    return initFromScene(LAYER_NAME, Floats::YES) && finishInit();
}

void Book::loadLayer() {
    front()->get(ObjectName::GIRL)->setVisible(isWrenAtPlane());
    front()->get(ObjectName::HAMMER)->setVisible(hasWrenToyHammer());
}
