/*
 * Lets the red roller paint the globe once, after which the view closes itself. The opacity of the
 * red coat stands for the painted state, which loadLayer takes from the progress and paint fades
 * in.
 */
#include "Classes/ObjectLayers/FrontWall/PlanetInside.h"

namespace {

Action strokeTo(Vec2 point) {
    return easeInOut(moveTo(1, point), 3);
}

}  // namespace

bool PlanetInside::init() {
    if (!initFromScene(LAYER_NAME, Floats::YES)) return false;
    redCoat = front()->get(ObjectName::RED);
    setItemUse(redCoat, ItemType::RED_ROLLER, [this] {
        if (!isDone(ConditionType::PLANET_PAINTED)) paint();
    });
    return finishInit();
}

void PlanetInside::loadLayer() {
    redCoat->setOpacity(opaqueIf(isDone(ConditionType::PLANET_PAINTED)));
}

void PlanetInside::paint() {
    promise(ConditionType::PLANET_PAINTED);
    // The sign needs the roller too, so it goes with whichever is painted last.
    if (isDone(ConditionType::SIGN_PAINTED)) spend(ItemType::RED_ROLLER);
    complete(ConditionType::PLANET_PAINTED);
    holdPlayer(6);
    playEffect(fileName::GREATE);

    Widget* roller = front()->get(ObjectName::ACTION_);
    roller->run(sequence(fadeIn(1), delay(0.5), strokeTo({246, 437}), strokeTo({412, 467}), delay(0.5), fadeOut(1)));
    // The coat starts to show at 3 s, during the second stroke, which runs from 2.5 s to 3.5 s.
    redCoat->runAfter(3, sequence(fadeIn(0.5f), [this] { close(); }));
}
