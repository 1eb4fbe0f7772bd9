#pragma once

#include "Classes/Common/BaseLayer.h"
#include "Classes/Data/ItemType.h"

/// An item in its close-up that is more than a picture. The player combines items by selecting another one in the bar
/// and tapping this.
class ItemLayer : public ImageView {
public:
    static ItemLayer* create() { return make<ItemLayer>(); }
    bool init() override;

    /// What it is now, which a combination may have changed.
    ItemType getItemType() const { return itemType; }
    /// Fades over to another picture in a second, during which input is blocked.
    void changeTexture(
        const std::string& file, Callback whenDone = [] {});
    /// Adds a node that shows half a second later.
    void setRootNode(Node* node);

protected:
    template <class T>
    static T* makeItem(ItemType type) {
        return makeWith<T>([type](T& item) { return item.initWithItemType(type); });
    }
    /// Becomes the item, with the picture that the progress gives it.
    bool initAs(ItemType type);
    /// Trades the ingredients for the result, in the bar and in this close-up.
    void combine(std::initializer_list<ItemType> ingredients, ItemType result);
    /// A tap on the widget runs `callback`, whether or not the notes pad is sliding in.
    static void setWidgetEvent(Widget* widget, Callback callback) { widget->onTap(std::move(callback)); }

private:
    ItemType itemType = ItemType::NONE;
};
