#pragma once

#include "Classes/ObjectLayers/Locks/SequenceLock.h"

/// The box in the sand: three bells, small to large. The clock's bells light up in the order of the answer.
class Box : public SequenceLock {
public:
    static constexpr char LAYER_NAME[] = "Box.csb";
    static inline const Numbers CORRECT_ARRAY{3, 2, 2, 1, 3, 1};

    static Box* create() { return make<Box>(); }
    bool init() override;
};
