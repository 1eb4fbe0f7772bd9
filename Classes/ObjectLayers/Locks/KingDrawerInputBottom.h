#pragma once

#include "Classes/ObjectLayers/Locks/BarLock.h"

/// The king's bottom drawer: three panels with up to three holes, as on the box under the sand.
class KingDrawerInputBottom : public BarLock {
public:
    static constexpr char LAYER_NAME[] = "KingDrawerInputBottom.csb";
    static inline const Numbers DEFAULT_BAR_LIST{0, 0, 0};
    static inline const Numbers CORRECT_BAR_LIST{3, 0, 2};
    static inline Numbers currentBarList = DEFAULT_BAR_LIST;

    static KingDrawerInputBottom* create() { return make<KingDrawerInputBottom>(); }
    bool init() override;
};
