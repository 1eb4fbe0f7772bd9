#include "Classes/Panels/ItemLayer.h"

#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/Progress.h"
#include "Classes/Manager/SoundManager.h"

namespace {
constexpr float CHANGE_TIME = 1;
}

bool ItemLayer::init() {
    if (!ImageView::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool ItemLayer::initAs(ItemType type) {
    if (!ItemLayer::init()) return false;
    itemType = type;
    loadTexture(ItemManager::getInstance()->getItemFileName(type));
    return true;
}

void ItemLayer::combine(std::initializer_list<ItemType> ingredients, ItemType result) {
    promise(result);
    // All are used before the first is spent, so that one save takes them all: a game killed between two saves
    // would otherwise keep an ingredient beside what was made of it.
    for (const ItemType ingredient : ingredients) ItemManager::getInstance()->getItem(ingredient)->use();
    for (const ItemType ingredient : ingredients) spend(ingredient);
    give(result);
    itemType = result;
    changeTexture(ItemManager::getInstance()->getItemFileName(result));
}

void ItemLayer::changeTexture(const std::string& file, Callback whenDone) {
    // Timed by the screen, since a finger that is already on the close button can take this item away.
    GameManager::getInstance()->beginIgnoringInteractionEvents(CHANGE_TIME);
    run(sequence(
        fadeOut(CHANGE_TIME / 2), [this, file] { loadTexture(file); }, fadeIn(CHANGE_TIME / 2)));
    runAfter(CHANGE_TIME, [whenDone = std::move(whenDone)] {
        whenDone();
        playEffect(SoundManager::fileName::GREATE);
    });
}

void ItemLayer::setRootNode(Node* node) {
    node->setVisible(false);
    node->setPosition({0, 0});
    addChild(node);
    node->runAfter(0.5, [node] { node->setVisible(true); });
}
