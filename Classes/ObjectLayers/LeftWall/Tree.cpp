/*
 * Turns the tag by switching its back between transparent and opaque; the side shown is not kept
 * as progress.
 */
#include "Classes/ObjectLayers/LeftWall/Tree.h"

bool Tree::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    Widget* back = front()->get(ObjectName::OBJ);
    setWidgetEvent(back, [back] {
        playEffect(fileName::PAPER);
        back->setOpacity(opaqueIf(back->getOpacity() == TRANSPARENT));
    });
    return finishInit();
}
