#pragma once

#include <array>

#include "Classes/Common/BaseLayer.h"
#include "Classes/Data/Item.h"

class ItemViewLayer;

/// The item bar: six slots and the menu button. A tap selects an item, and a second tap opens its close-up.
class ItemListLayer : public BaseLayer {
public:
    static constexpr int slotCount = 6;

    static ItemListLayer* create() { return make<ItemListLayer>(); }
    bool init() override;

    /// Marks the item got, saves, and puts it into the first empty slot.
    void addItem(ItemType type, bool showView);
    /// Empties the item's slot; with `use`, also marks it used and saves. Nothing happens if no slot holds it.
    void removeItem(ItemType type, bool use);
    using BaseLayer::setVisible;
    void setVisible(ItemType type, bool shown);
    /// Reloads the slots' pictures, some of which follow the progress.
    void loadTexture();

    ItemType getCurrentItemType() const { return currentItemType; }
    int getCurrentItemCount() const;
    /// Null when no slot holds the item.
    Widget* findSlot(ItemType type) const;
    /// Of its slot, or else of the menu button.
    Vec2 getItemPosition(ItemType type) const;

    void showItemViewLayer(ItemType type);
    void closeItemViewLayer();
    void output() {}

private:
    ItemType itemIn(int index) const { return ItemType{slotButtons[index]->getTag()}; }
    void setupItemObjects();
    void setItems();
    void setupItemBtn(int index);
    void showButton(int index);
    void select(ItemType type);
    void loadSlotPicture(int index);
    /// The close-up that the bar opened, while it is open.
    static ItemViewLayer* currentItemViewLayer();

    Widget* menuButton = nullptr;
    /// A slot's tag is the item that it holds.
    std::array<Widget*, slotCount> slotButtons{};
    std::array<ImageView*, slotCount> slotImages{};
    ItemRecords items;
    ItemType currentItemType = ItemType::NONE;
};
