#pragma once

#include "Classes/ObjectLayers/Locks/BarLock.h"

/// The clock's upper door: circle, triangle, square or diamond, as the giraffe's patches from its head down.
class ClockInputTop : public BarLock {
public:
    static constexpr char LAYER_NAME[] = "ClockInputTop.csb";
    static inline const Numbers DEFAULT_BAR_LIST{1, 1, 1, 1, 1, 1};
    static inline const Numbers CORRECT_BAR_LIST{1, 4, 4, 2, 1, 3};
    static inline Numbers currentBarList = DEFAULT_BAR_LIST;

    static ClockInputTop* create() { return make<ClockInputTop>(); }
    bool init() override;
};
