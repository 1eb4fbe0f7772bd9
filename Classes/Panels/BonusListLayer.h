#pragma once

#include "Classes/Common/BaseLayer.h"
#include "Classes/Data/ItemType.h"

/// The second round's counter of collectibles. It records each find, and the last one ends the round.
class BonusListLayer : public BaseLayer {
public:
    /// A hiding place goes by the collectible that it holds.
    using LocationType = ItemType;
    static constexpr int neededCount = 8;

    static BonusListLayer* create() { return make<BonusListLayer>(); }
    bool init() override;

    void addGinger(LocationType location);
    static int getGingerCount();

private:
    void showCount();
    static void endHuntIfComplete();

    ImageView* countLabel = nullptr;
};
