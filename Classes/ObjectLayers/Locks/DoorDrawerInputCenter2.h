#pragma once

#include "Classes/ObjectLayers/Locks/BarLock.h"

/// The middle drawer by the door in the second round: birds that turn clockwise in eighths, to fly as the paper ones.
class DoorDrawerInputCenter2 : public BarLock {
public:
    static constexpr char LAYER_NAME[] = "DoorDrawerInputCenter2.csb";
    static inline const Numbers DEFAULT_BAR_LIST{1, 1, 1, 1};
    static inline const Numbers CORRECT_BAR_LIST{2, 6, 5, 4};
    static inline Numbers currentBarList = DEFAULT_BAR_LIST;

    static DoorDrawerInputCenter2* create() { return make<DoorDrawerInputCenter2>(); }
    bool init() override;
};
