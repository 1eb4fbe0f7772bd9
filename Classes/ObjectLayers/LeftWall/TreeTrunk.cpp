/*
 * Lets the scoop dig up the carrot and offers the book in the tree. dig plays the scoop and the
 * soil, then liftCarrot makes the trade.
 */
#include "Classes/ObjectLayers/LeftWall/TreeTrunk.h"

bool TreeTrunk::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    carrot = front()->get(ObjectName::CARROT);
    scoop = front()->get(ObjectName::ACTION_);
    soil = front()->get<ParticleSystem>(ObjectName::PARTICLE);
    // Keeps the soil still until dig restarts it.
    soil->stopSystem();
    setItemUse(carrot, ItemType::SCOOP_2, [this] { dig(); });
    setBonusGameItem(ItemType::BOOK_IN_TREE, front()->get(ObjectName::BOOK));
    return finishInit();
}

void TreeTrunk::loadLayer() {
    carrot->setVisible(!isGot(ItemType::CARROT_2));
}

void TreeTrunk::dig() {
    holdPlayer(2.0f);
    playEffect(fileName::DHUKUSHI, {.volume = 0.7f});
    // Takes 0.5 + 1 + 0.5 = 2 s, the length of the hold.
    scoop->run(sequence(fadeIn(0.5f), delay(1.0f), fadeOut(0.5f), [this] { liftCarrot(); }));
    soil->resetSystem();
}

void TreeTrunk::liftCarrot() {
    promise(ItemType::CARROT_2);
    spend(ItemType::SCOOP_2);
    give(ItemType::CARROT_2);
    carrot->run(fadeOut(0.2f));
}
