#pragma once

#include "Classes/ObjectLayers/Locks/BarLock.h"

/// The top drawer by the door in the second round: spade, heart, diamond or club, as the cards in the suitcase.
class DoorDrawerInputTop2 : public BarLock {
public:
    static constexpr char LAYER_NAME[] = "DoorDrawerInputTop2.csb";
    static inline const Numbers DEFAULT_BAR_LIST{1, 1, 1, 1};
    static inline const Numbers CORRECT_BAR_LIST{3, 4, 1, 1};
    static inline Numbers currentBarList = DEFAULT_BAR_LIST;

    static DoorDrawerInputTop2* create() { return make<DoorDrawerInputTop2>(); }
    bool init() override;
};
