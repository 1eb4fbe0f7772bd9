/*
 * Takes the sandwich apart by hiding its numbered layers one tap at a time, and offers the spanner
 * for picking up.
 */
#include "Classes/ObjectLayers/FrontWall/Sandwich.h"

namespace {

/// The bottom slice stays, and is not one of them.
constexpr int LAYER_COUNT = 6;

}  // namespace

bool Sandwich::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    setWidgetEvent(front(), [this] { liftLayer(); });
    setItemEvent(ItemType::SMALL_SPANNER, front()->get(ObjectName::ITEM));
    return finishInit();
}

void Sandwich::loadLayer() {
    front()->get(ObjectName::ITEM)->setVisible(!isGot(ItemType::SMALL_SPANNER));
}

void Sandwich::liftLayer() {
    // Counts 0 to 6: after the sixth layer, (6 + 1) % 7 gives 0 and all are visible again.
    layersLifted = (layersLifted + 1) % (LAYER_COUNT + 1);
    playEffect(fileName::BTN_CUTE, {.volume = 0.2f});
    for (int layer = 1; layer <= LAYER_COUNT; ++layer) front()->getNumbered(layer)->setVisible(layer > layersLifted);
}
