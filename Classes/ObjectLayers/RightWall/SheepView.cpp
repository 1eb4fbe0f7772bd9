/*
 * Shows the geyser and its spray until the sign is painted, with hot spots that lead to the sheep
 * and to the sign.
 */
#include "Classes/ObjectLayers/RightWall/SheepView.h"

#include "Classes/ObjectLayers/RightWall/Sheep.h"
#include "Classes/ObjectLayers/RightWall/Sign.h"

bool SheepView::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    fallenLever = front()->get(ObjectName::ITEM);
    geyser = front()->get(ObjectName::OBJ);
    mark = front()->get(ObjectName::MARK);
    spray = front()->get<ParticleSystem>(ObjectName::PARTICLE);
    setHotSpot<Sheep>(fallenLever);
    setHotSpot<Sign>(mark);
    return finishInit();
}

void SheepView::loadLayer() {
    const bool isSpouting = !isDone(ConditionType::SIGN_PAINTED);
    geyser->setVisible(isSpouting);
    spray->setVisible(isSpouting);
    // False before the painting, and true after it until the lever is taken, so the geyser and the
    // lever never show together.
    fallenLever->setVisible(Sheep::hasLever());
    Sign::loadMark(mark);
}
