#pragma once

#include "Classes/ObjectLayers/Locks/BarLock.h"

/// The little door: up to five lights for each pot in the painting. The picture book shows how many.
class LampInput : public BarLock {
public:
    static constexpr char LAYER_NAME[] = "LampInput.csb";
    static inline const Numbers DEFAULT_BAR_LIST{0, 0, 0, 0, 0};
    static inline const Numbers CORRECT_BAR_LIST{4, 0, 2, 1, 5};
    static inline Numbers currentBarList = DEFAULT_BAR_LIST;

    static LampInput* create() { return make<LampInput>(); }
    bool init() override;
};
