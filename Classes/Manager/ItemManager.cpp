/*
 * Looks up item records and picture names, and passes item operations on to the bar of the current
 * game screen. A found item goes through `addItem`, where `mergeBatteries` may exchange a second
 * single battery for the pack before the bar gets it. Without a game screen, operations on the bar
 * do nothing and queries to it give `NONE`, 0 or the origin.
 */
#include "Classes/Manager/ItemManager.h"

#include "Classes/Manager/CsvManager.h"
#include "Classes/Manager/Progress.h"
#include "Classes/Panels/ItemListLayer.h"
#include "Classes/Scenes/GameScene.h"

using enum ItemType;

void ItemManager::init() {
    // The order matters, because `getItem` finds a record by its distance from the first id:
    // `KEY`, 1005, is at index 4.
    items = CsvManager::getInstance()->createRecords<Item>(CsvConstants::FileName::ITEM);
}

Item* ItemManager::getItem(ItemType type) const {
    return findItem(items, type);
}

std::string ItemManager::getItemFileName(ItemType type) const {
    switch (type) {
        case NONE: return "";
        case BATTERY_FROM_RABBIT:
        case BATTERY_FROM_CLOCK: return "Battery.jpg";
        case CARROT:
        case CARROT_2: return "Carrot.jpg";
        case NEEDLE:
        case NEEDLE_2: return "Needle.jpg";
        case KEY:
        case KEY_2: return "Key.jpg";
        case CORKSCREW: return "CorkScrew.jpg";
        case SCREWDRIVER: return "Driver.jpg";
        // Depends on progress: the same item changes its picture once the screwdriver is used. The
        // lamp does so with the battery pack.
        case INK: return isUsed(SCREWDRIVER) ? "InkOpen.jpg" : "Ink.jpg";
        case WHITE_ROLLER: return "RollerWhite.jpg";
        case RED_ROLLER: return "RollerRed.jpg";
        case SCOOP:
        case SCOOP_2: return "Scoop.jpg";
        case LAMP: return isUsed(BATTERY_PACK) ? "Light_on.jpg" : "Light.jpg";
        case LEVER: return "Lever.jpg";
        case SMALL_SPANNER: return "SpannerSmall.jpg";
        case BIG_SPANNER: return "SpannerBig.jpg";
        case WATERING_CAN: return "Jolo.jpg";
        case ENERGY_DRINK: return "EnergyDrink.jpg";
        case TOY_HAMMER: return "PikoPikoHammer.jpg";
        case HAMMER:
        case HAMMER_2: return "Tonkachi.jpg";
        case BINOCULARS: return "Binoclulars.jpg";
        case RECORDER:
        case RECORDER_2: return "Recorder.jpg";
        case AX:
        case AX_2: return "Ax.jpg";
        case BATTERY_PACK: return "Battery2.jpg";
        case SCISSORS: return "Sissors.jpg";
        default: return "bonus.jpg";
    }
}

ItemListLayer* ItemManager::getItemListLayer() const {
    const GameScene* screen = GameScene::current();
    return screen ? screen->getItemListLayer() : nullptr;
}

void ItemManager::addItem(ItemType type) {
    // Merging happens only when there is a bar, since it takes the other battery out of it.
    if (auto* bar = getItemListLayer()) bar->addItem(mergeBatteries(type), /*showView=*/true);
}

ItemType ItemManager::mergeBatteries(ItemType found) {
    if (found != BATTERY_FROM_RABBIT && found != BATTERY_FROM_CLOCK) return found;
    const ItemType other = found == BATTERY_FROM_RABBIT ? BATTERY_FROM_CLOCK : BATTERY_FROM_RABBIT;
    // A battery not yet found or already used can't be joined, so the new one stays single.
    if (!getItem(other)->isHeld()) return found;
    // Has to come before `removeItem`, which saves: both singles are used by then, while the bar
    // gets the pack only after this method returns.
    promise(BATTERY_PACK);
    // The found battery never enters the bar, so its flags are set here directly.
    getItem(found)->obtainItem();
    getItem(found)->use();
    removeItem(other);
    return BATTERY_PACK;
}

// Works on the records alone, so it needs no bar, and leaves saving to the caller. Afterwards
// neither single is held, so a second call changes nothing.
void ItemManager::joinSavedBatteries() {
    if (!getItem(BATTERY_FROM_RABBIT)->isHeld() || !getItem(BATTERY_FROM_CLOCK)->isHeld()) return;
    getItem(BATTERY_FROM_RABBIT)->use();
    getItem(BATTERY_FROM_CLOCK)->use();
    getItem(BATTERY_PACK)->obtainItem();
}

void ItemManager::removeItem(ItemType type) {
    if (auto* bar = getItemListLayer()) bar->removeItem(type, /*use=*/true);
}

void ItemManager::removeForItemListLayer(ItemType type) {
    if (auto* bar = getItemListLayer()) bar->removeItem(type, /*use=*/false);
}

void ItemManager::setVisible(ItemType type, bool visible) {
    if (auto* bar = getItemListLayer()) bar->setVisible(type, visible);
}

ItemType ItemManager::getCurrentItemType() const {
    const auto* bar = getItemListLayer();
    return bar ? bar->getCurrentItemType() : NONE;
}

int ItemManager::getCurrentItemCount() const {
    const auto* bar = getItemListLayer();
    return bar ? bar->getCurrentItemCount() : 0;
}

Vec2 ItemManager::getItemPosition(ItemType type) const {
    const auto* bar = getItemListLayer();
    return bar ? bar->getItemPosition(type) : Vec2{};
}

void ItemManager::showItemViewLayer(ItemType type) {
    if (auto* bar = getItemListLayer()) bar->showItemViewLayer(type);
}

void ItemManager::closeItemViewLayer() {
    if (auto* bar = getItemListLayer()) bar->closeItemViewLayer();
}

void ItemManager::loadTexture() {
    if (auto* bar = getItemListLayer()) bar->loadTexture();
}

void ItemManager::output() {
    if (auto* bar = getItemListLayer()) bar->output();
}
