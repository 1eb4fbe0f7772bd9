/*
 * Keeps the slots, the selection and the item records in step. Each slot's tag names its item, and
 * lookups, counts and taps all read that tag, so no second list of contents has to be kept. init()
 * prepares the slots, loads the records and then refills the bar through addItem(), the same path
 * that a new find takes. Taps end in showButton(), which selects first and opens a close-up only
 * for an item already selected.
 */
#include "Classes/Panels/ItemListLayer.h"

#include <algorithm>

#include "Classes/Manager/CsvManager.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/ItemManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Manager/SoundManager.h"
#include "Classes/Panels/ItemViewLayer.h"
#include "Classes/Panels/MenuLayer.h"

namespace Names = Constants::ItemListLayer;

namespace {
constexpr Opacity UNSELECTED = 64;
/// Repeats a slot's picture underneath it, since an unselected one alone is too faint to recognise.
constexpr char BACKING[] = "backing";
/// Tells the close-ups that the bar opened from those of collectibles.
constexpr char OWN_VIEW[] = "barItemView";

void showInSlot(Widget& slot, const std::string& picture) {
    for (const char* name : {BACKING, Names::IMAGE}) slot.get<ImageView>(name)->loadTexture(picture);
}
}  // namespace

bool ItemListLayer::init() {
    if (!BaseLayer::init()) return false;
    Widget* list = addSceneFile(*this, Names::NAME)->get(Names::ITEMLIST);
    setContentSize(list->getContentSize());
    for (int index = 0; index < slotCount; ++index) {
        slotButtons[index] = list->get(Names::ITEM(index + 1));
        // addItem() takes a slot tagged NONE as free, so the tags must be set before setItems()
        // runs.
        slotButtons[index]->setTag(static_cast<int>(ItemType::NONE));
        slotImages[index] = slotButtons[index]->get<ImageView>(Names::IMAGE);
        setupItemBtn(index);
    }
    select(ItemType::NONE);
    menuButton = list->get(Names::MENU);
    setWidgetEvent(menuButton, [] { currentLayer()->addChild(MenuLayer::create()); });
    setupItemObjects();
    setItems();
    return true;
}

void ItemListLayer::setupItemObjects() {
    items = CsvManager::getInstance()->createRecords<Item>(CsvConstants::FileName::ITEM);
}

void ItemListLayer::setItems() {
    // Has to precede the loop, which fills the slots by what is held at that moment.
    ItemManager::getInstance()->joinSavedBatteries();
    for (const Item* item : items) {
        if (!item->isHeld() || isCollectible(item->getType())) continue;
        logDebug("%d", item->getItemId());
        // Without a view, or refilling the bar would open a close-up and play the sound of a find.
        addItem(item->getType(), /*showView=*/false);
    }
}

void ItemListLayer::setupItemBtn(int index) {
    slotButtons[index]->setTouchHandler([this, index](Widget::TouchEvent event) {
        // A cancelled touch counts as a tap too.
        const bool released = event == Widget::TouchEvent::ENDED || event == Widget::TouchEvent::CANCELED;
        // Not once the bar is hidden: a finger that was still down would change the selection in mid-scene.
        if (released && itemIn(index) != ItemType::NONE && isShown()) showButton(index);
    });
}

void ItemListLayer::showButton(int index) {
    const ItemType type = itemIn(index);
    // With a close-up open, the first tap on another item only selects it, so that it can be used
    // on the one shown. A second tap swaps the views.
    if (type != currentItemType) {
        select(type);
        playClick(SoundManager::fileName::YES_BTN);
    } else if (!GameManager::getInstance()->isItemViewLayer()) {
        showItemViewLayer(type);
    } else if (ItemViewLayer* view = currentItemViewLayer(); view && view->getItemType() != type) {
        // The old view takes 0.2 seconds to fly off and the new one blocks touches for its first
        // 0.3, so 0.5 covers the whole swap.
        GameManager::getInstance()->createTouchBlockLayer(0.5f);
        view->close();
        runAfter(0.2, [this, type] { showItemViewLayer(type); });
    }
}

void ItemListLayer::select(ItemType type) {
    currentItemType = type;
    for (int index = 0; index < slotCount; ++index) {
        // Empty slots hold NONE, so without the first test they would all light up whenever
        // nothing is selected.
        slotImages[index]->setOpacity(type != ItemType::NONE && itemIn(index) == type ? OPAQUE : UNSELECTED);
    }
}

void ItemListLayer::addItem(ItemType type, bool showView) {
    // The record is marked and saved before the slots are looked at. An item that is already in
    // the bar, or that finds all six slots taken, therefore still counts as got but fills no slot.
    // The type must have a record.
    findItem(items, type)->obtainItem();
    CsvManager::getInstance()->saveAll();
    auto* const empty = std::ranges::find(slotButtons, static_cast<int>(ItemType::NONE), &Widget::getTag);
    if (findSlot(type) || empty == slotButtons.end()) return;

    (*empty)->setTag(static_cast<int>(type));
    (*empty)->setVisible(true);
    loadSlotPicture(static_cast<int>(empty - slotButtons.begin()));
    // An item gained while a close-up is open joins the bar without a view or a sound.
    if (!showView || GameManager::getInstance()->isItemViewLayer()) return;
    showItemViewLayer(type);
    playEffect(SoundManager::fileName::ITEM_GET);
}

void ItemListLayer::removeItem(ItemType type, bool use) {
    Widget* slot = findSlot(type);
    if (!slot) return;
    // Has to come before the tag is cleared, because setVisible() finds the slot by that tag.
    setVisible(type, false);
    slot->setTag(static_cast<int>(ItemType::NONE));
    showInSlot(*slot, Constants::ImageFileName::CLEAR);
    if (!use) return;
    findItem(items, type)->use();
    CsvManager::getInstance()->saveAll();
}

void ItemListLayer::setVisible(ItemType type, bool shown) {
    if (Widget* slot = findSlot(type)) slot->setVisible(shown);
    // Showing an item deselects it just as hiding does, and this happens even if no slot holds it.
    if (currentItemType == type) select(ItemType::NONE);
}

void ItemListLayer::loadTexture() {
    for (int index = 0; index < slotCount; ++index) {
        if (itemIn(index) != ItemType::NONE) loadSlotPicture(index);
    }
}

void ItemListLayer::loadSlotPicture(int index) {
    showInSlot(*slotButtons[index], ItemManager::getInstance()->getItemFileName(itemIn(index)) + ".png");
}

int ItemListLayer::getCurrentItemCount() const {
    const auto empty = std::ranges::count(slotButtons, static_cast<int>(ItemType::NONE), &Widget::getTag);
    // With two of the six slots tagged NONE, this gives 4.
    return slotCount - static_cast<int>(empty);
}

Widget* ItemListLayer::findSlot(ItemType type) const {
    const auto* const slot = std::ranges::find(slotButtons, static_cast<int>(type), &Widget::getTag);
    // NONE is also the tag of empty slots, so a search for it would otherwise return a free slot
    // instead of null.
    return type == ItemType::NONE || slot == slotButtons.end() ? nullptr : *slot;
}

Vec2 ItemListLayer::getItemPosition(ItemType type) const {
    const Widget* slot = findSlot(type);
    return (slot ? slot : menuButton)->getPosition();
}

void ItemListLayer::showItemViewLayer(ItemType type) {
    auto* view = ItemViewLayer::createWithItemType(type);
    view->setName(OWN_VIEW);
    currentLayer()->addChild(view);
}

void ItemListLayer::closeItemViewLayer() {
    if (ItemViewLayer* view = currentItemViewLayer()) view->close();
}

ItemViewLayer* ItemListLayer::currentItemViewLayer() {
    // Null is possible even while GameManager reports an open close-up, since a collectible's view
    // does not carry this name.
    return dynamic_cast<ItemViewLayer*>(currentLayer()->getChildByName(OWN_VIEW));
}
