#pragma once

#include "Classes/Common/Singleton.h"
#include "Classes/Data/Item.h"

class ItemListLayer;

/// The way to items: their records, their pictures, and the item bar of the game screen.
class ItemManager {
public:
    using ItemType = ::ItemType;

    static ItemManager* getInstance() { return singleton(instance); }
    void init();

    Item* getItem(ItemType type) const;
    /// The large picture. The slot's has ".png" appended to this name.
    std::string getItemFileName(ItemType type) const;

    /// Null, and the operations below do nothing, unless the game screen is the current one.
    ItemListLayer* getItemListLayer() const;
    /// Puts the item into the bar, saves and shows it. The second single battery joins the first into the pack.
    void addItem(ItemType type);
    /// Makes the pack out of two single batteries, which a game that was killed just as it gave the second has saved.
    void joinSavedBatteries();
    /// Takes the item out of the bar, marks it used and saves.
    void removeItem(ItemType type);
    /// Takes it out of the bar without using it.
    void removeForItemListLayer(ItemType type);
    void setVisible(ItemType type, bool visible);
    ItemType getCurrentItemType() const;
    int getCurrentItemCount() const;
    Vec2 getItemPosition(ItemType type) const;
    void showItemViewLayer(ItemType type);
    void closeItemViewLayer();
    void loadTexture();
    void output();

private:
    ItemType mergeBatteries(ItemType found);

    static inline ItemManager* instance = nullptr;
    ItemRecords items;
};
