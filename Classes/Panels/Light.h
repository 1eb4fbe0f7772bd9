#pragma once

#include "Classes/Panels/ItemLayer.h"

/// The lamp. A tap opens its hatch, and it lights once both batteries are in, one by one or as the pack.
class Light : public ItemLayer {
public:
    static constexpr char LAYER_NAME[] = "Light.csb";

    static Light* createWithItemType(ItemType type) { return makeItem<Light>(type); }
    bool initWithItemType(ItemType type);
    void changeItem() {}

private:
    void openHatch();
    void insert(ItemType battery);

    Widget* firstCell = nullptr;
    Widget* secondCell = nullptr;
    Widget* hatch = nullptr;
    Widget* glow = nullptr;
};
