/*
 * Counts the collectibles found in the second round and ends the round at the last one. No count
 * is kept here: `getGingerCount` works it out from the item records each time. Both `init` and
 * `addGinger` check for the ending, so a finished hunt is caught on entry as well as at the find.
 */
#include "Classes/Panels/BonusListLayer.h"

#include <algorithm>

#include "Classes/Manager/CsvManager.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/Progress.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Manager/SoundManager.h"
#include "Classes/Panels/ItemViewLayer.h"
#include "Classes/Scenes/GameScene.h"

namespace Names = Constants::BonusListLayer;

bool BonusListLayer::init() {
    if (!BaseLayer::init()) return false;
    Widget* counter = addSceneFile(*this, Names::NAME)->get(Names::LAYER);
    countLabel = counter->get<ImageView>(Names::LABEL);
    showCount();
    setContentSize(counter->getContentSize());
    // The layer is built in the first round too, but hidden.
    setVisible(isSecondRound());
    // A game that was quit just after the last find still owes its ending.
    run(endHuntIfComplete);
    return true;
}

int BonusListLayer::getGingerCount() {
    const auto items = CsvManager::getInstance()->createRecords<Item>(CsvConstants::FileName::ITEM);
    return static_cast<int>(
        std::ranges::count_if(items, [](const Item* item) { return isCollectible(item->getType()) && item->isGet(); }));
}

// The find is recorded and saved before `showCount` and the ending check, since both read the
// records. It is marked as used at once.
void BonusListLayer::addGinger(LocationType location) {
    Item* found = ItemManager::getInstance()->getItem(location);
    found->obtainItem();
    found->use();
    CsvManager::getInstance()->saveAll();
    showCount();
    currentLayer()->addChild(ItemViewLayer::createWithItemType(location));
    playEffect(SoundManager::fileName::ITEM_GET);
    endHuntIfComplete();
}

void BonusListLayer::showCount() {
    countLabel->loadTexture(Names::NUMBER(getGingerCount()));
}

// Does nothing off the game screen or at any count but 8. The scene changes after 2 seconds,
// within the 3 for which input is held, so the player can't act in between.
void BonusListLayer::endHuntIfComplete() {
    GameScene* screen = GameScene::current();
    if (!screen || getGingerCount() != neededCount) return;
    GameManager::getInstance()->createTouchBlockLayer(3);
    GameManager::getInstance()->beginIgnoringInteractionEvents(3);
    SoundManager::getInstance()->stopMusic(2.5f);
    screen->save();
    screen->hiddenButtons();
    screen->runAfter(2, [] { SceneManager::getInstance()->sceneWithFade(SceneManager::SceneType::CLEAR); });
}
