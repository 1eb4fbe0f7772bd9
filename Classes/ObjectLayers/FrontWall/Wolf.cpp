/*
 * Sends a tap on the wolf to the view that fits the progress. In the second round that is the
 * balloons until NEEDLE_2 is used, then the floor; in the first round a tap does nothing.
 */
#include "Classes/ObjectLayers/FrontWall/Wolf.h"

#include "Classes/ObjectLayers/FrontWall/BalloonAirplane.h"
#include "Classes/ObjectLayers/FrontWall/WolfKey.h"

bool Wolf::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    balloons = front()->get(ObjectName::BALLOON);
    setWidgetEvent(front()->get(ObjectName::OBJ), [this] {
        // The visibility that loadLayer sets decides the way.
        if (balloons->isVisible()) {
            showNextLayer(BalloonAirplane::create());
        } else if (isSecondRound()) {
            showNextLayer(WolfKey::create());
        }
    });
    return finishInit();
}

void Wolf::loadLayer() {
    const bool burst = isUsed(ItemType::NEEDLE_2);
    balloons->setVisible(isSecondRound() && !burst);
    front()->get(ObjectName::STAR)->setVisible(!isSecondRound());
    front()->get(ObjectName::KEY)->setVisible(burst && !isGot(ItemType::KEY_2));
}
