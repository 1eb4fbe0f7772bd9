#pragma once

#include "Classes/ObjectLayers/Locks/BarLock.h"

/// The bottom drawer by the door: six straps, short, middling or long, as in the suitcase's lid.
class DoorDrawerInputBottom : public BarLock {
public:
    static constexpr char LAYER_NAME[] = "DoorDrawerInputBottom.csb";
    static inline const Numbers DEFAULT_BAR_LIST{1, 1, 1, 1, 1, 1};
    static inline const Numbers CORRECT_BAR_LIST{3, 3, 1, 2, 2, 1};
    static inline Numbers currentBarList = DEFAULT_BAR_LIST;

    static DoorDrawerInputBottom* create() { return make<DoorDrawerInputBottom>(); }
    bool init() override;
};
