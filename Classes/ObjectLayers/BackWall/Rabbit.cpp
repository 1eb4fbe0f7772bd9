/*
 * Takes a carrot in exchange for a battery or a book, depending on the round. `tapRabbit` passes
 * either carrot to `feed`, which plays the meal and then calls `trade` to settle the items.
 * Without a carrot, tapping a rabbit that hasn't eaten scares the player off.
 */
#include "Classes/ObjectLayers/BackWall/Rabbit.h"

#include "Classes/ObjectLayers/BackWall/BackWallState.h"
#include "Classes/Panels/BonusListLayer.h"
#include "Classes/Scenes/GameScene.h"

bool Rabbit::init() {
    if (!initFromScene(LAYER_NAME, Floats::NO)) return false;
    battery = front()->get(ObjectName::BATTERY);
    book = front()->get(ObjectName::BOOK);
    fedFace = front()->get(ObjectName::FACE);
    setWidgetEvent(front()->get(ObjectName::OBJ), [this] { tapRabbit(); });
    return finishInit();
}

void Rabbit::loadLayer() {
    loadNeighbours(*front());
    fedFace->setOpacity(opaqueIf(isRabbitFed()));
    book->setOpacity(opaqueIf(isSecondRound() && !isGot(ItemType::BOOK_FROM_RABBIT)));
    battery->setOpacity(opaqueIf(!isUsed(ItemType::CARROT)));
}

void Rabbit::tapRabbit() {
    const ItemType item = selectedItem();
    if (item == ItemType::CARROT || item == ItemType::CARROT_2) {
        feed(item);
    } else if (fedFace->getOpacity() == TRANSPARENT) {
        scareOff(Blocker::SHARED);
    }
}

void Rabbit::feed(ItemType carrot) {
    // The prize fades for 1 and waits 2.5, so `trade` runs as the hold ends at 3.5. The fed face
    // is fully in at 3.
    holdPlayer(3.5f);
    fedFace->runAfter(2, fadeIn(1));
    front()->runAfter(1.5, scaleTo(0, 2));
    Widget* prize = isSecondRound() ? book : battery;
    prize->run(sequence(fadeOut(1), delay(2.5), [carrot] { trade(carrot); }));
}

void Rabbit::trade(ItemType carrot) {
    const ItemType prize = isSecondRound() ? ItemType::BOOK_FROM_RABBIT : ItemType::BATTERY_FROM_RABBIT;
    promise(prize);
    spend(carrot);
    // A collectible prize goes to the bonus list instead, and is added there only if a game screen
    // is running.
    if (!isCollectible(prize)) {
        give(prize);
    } else if (auto* screen = GameScene::current()) {
        screen->getBonusListLayer()->addGinger(prize);
    }
}
