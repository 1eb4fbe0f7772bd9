#pragma once

#include "Classes/Common/BaseLayer.h"
#include "Classes/Data/ItemType.h"

/// The close-up of one item. It covers all but the header, so that a second item can be selected and used on it.
class ItemViewLayer : public BaseLayer {
public:
    static ItemViewLayer* createWithItemType(ItemType type);
    ItemViewLayer();
    ~ItemViewLayer() override;
    bool initWithItemType(ItemType type);

    ItemType getItemType() const { return itemType; }
    /// Flies back to the item's slot and removes itself.
    void close();

private:
    static ImageView* createItem(ItemType type);

    ItemType itemType = ItemType::NONE;
    ImageView* itemNode = nullptr;
    Widget* viewImage = nullptr;
};
