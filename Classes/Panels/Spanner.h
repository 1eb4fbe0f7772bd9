#pragma once

#include "Classes/Panels/ItemLayer.h"

/// The small spanner, which the lit lamp makes big.
class Spanner : public ItemLayer {
public:
    static constexpr char LAYER_NAME[] = "Spanner.csb";

    static Spanner* createWithItemType(ItemType type) { return makeItem<Spanner>(type); }
    bool initWithItemType(ItemType type);

private:
    void enlarge();
};
