/*
 * Shows the globe as the round and the progress have it, and leads to the painting view in the
 * first round only.
 */
#include "Classes/ObjectLayers/FrontWall/PlanetInsideView.h"

#include "Classes/ObjectLayers/FrontWall/PlanetInside.h"

bool PlanetInsideView::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    setBonusGameItem(ItemType::BOOK_IN_PLANET, front()->get(ObjectName::BOOK));
    setHotSpot<PlanetInside>(front()->get(ObjectName::OBJ));
    return finishInit();
}

void PlanetInsideView::loadLayer() {
    front()->get(ObjectName::BOOK)->setVisible(isSecondRound() && !isGot(ItemType::BOOK_IN_PLANET));
    front()->get(ObjectName::WHITE)->setVisible(!isDone(ConditionType::PLANET_PAINTED));
    front()->get(ObjectName::OBJ)->setTouchEnabled(!isSecondRound());

    Widget* taro = front()->get(ObjectName::BOY);
    // Read before openIfSolved notes BOY_ON_PLANET, so on the first load after the painting he
    // starts transparent and can fade in.
    const bool isUp = isDone(ConditionType::BOY_ON_PLANET) && !isSecondRound() && !isUsed(ItemType::WATERING_CAN);
    taro->setOpacity(opaqueIf(isUp));
    openIfSolved(ConditionType::PLANET_PAINTED, ConditionType::BOY_ON_PLANET, 0.5f, [taro] { taro->run(fadeIn(1)); });
}
