#pragma once

#include "Classes/ObjectLayers/Locks/SequenceLock.h"

/// The exit door: four keys under a dial. Opening it sets the back button swinging to their order.
class DoorInput : public SequenceLock {
public:
    static constexpr char LAYER_NAME[] = "DoorInput.csb";
    static inline const Numbers CORRECT_ARRAY{1, 3, 4, 2, 2, 4};

    static DoorInput* create() { return make<DoorInput>(); }
    bool init() override;
};
