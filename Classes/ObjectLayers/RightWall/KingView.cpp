/*
 * Shows the king and sends taps on to closer views. What is seen follows from whether the big
 * spanner has been used, which `loadLayer` reads afresh.
 */
#include "Classes/ObjectLayers/RightWall/KingView.h"

#include "Classes/ObjectLayers/RightWall/King.h"
#include "Classes/ObjectLayers/RightWall/KingChair.h"
#include "Classes/ObjectLayers/RightWall/KingHead.h"
#include "Classes/ObjectLayers/RightWall/Sign.h"

bool KingView::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    unboltedHead = front()->get(ObjectName::OPEN);
    mark = front()->get(ObjectName::MARK);
    note = front()->get(ObjectName::PAPER);
    setWidgetEvent(unboltedHead, [this] { lookAtHead(); });
    setHotSpot<Sign>(mark);
    setHotSpot<KingChair>(note);
    return finishInit();
}

void KingView::loadLayer() {
    const bool isUnbolted = isUsed(ItemType::BIG_SPANNER);
    unboltedHead->setOpacity(opaqueIf(isUnbolted));
    note->setVisible(!isUnbolted);
    Sign::loadMark(mark);
}

// The opacity set by `loadLayer` picks the layer. The head is hidden by opacity and not by
// visibility, because it must still take the tap that leads to `King`.
void KingView::lookAtHead() {
    if (unboltedHead->getOpacity() == OPAQUE) {
        showNextLayer(KingHead::create());
    } else {
        showNextLayer(King::create());
    }
}
