#pragma once

#include "Classes/ObjectLayers/Locks/SequenceLock.h"

/// The clock's lower door: a star's points, clockwise from the top. The thread in the suitcase gives their order.
class ClockInputBottom : public SequenceLock {
public:
    static constexpr char LAYER_NAME[] = "ClockInputBottom.csb";
    static inline const Numbers CORRECT_ARRAY{2, 4, 5, 1, 3, 1};

    static ClockInputBottom* create() { return make<ClockInputBottom>(); }
    bool init() override;
};
