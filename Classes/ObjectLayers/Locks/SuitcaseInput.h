#pragma once

#include "Classes/ObjectLayers/Locks/BarLock.h"

/// The suitcase: three clock dials. The tag on the tree shows three pictures, and the red paper their hours.
class SuitcaseInput : public BarLock {
public:
    static constexpr char LAYER_NAME[] = "SuitcaseInput.csb";
    static inline const Numbers DEFAULT_BAR_LIST{9, 9, 9};
    static inline const Numbers CORRECT_BAR_LIST{10, 7, 5};
    static inline Numbers currentBarList = DEFAULT_BAR_LIST;

    static SuitcaseInput* create() { return make<SuitcaseInput>(); }
    bool init() override;
};
