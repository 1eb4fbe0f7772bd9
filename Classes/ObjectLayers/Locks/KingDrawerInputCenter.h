#pragma once

#include "Classes/ObjectLayers/Locks/SequenceLock.h"

/// The king's middle drawer: keys for lettuce, bread, tomato and cheese. The sandwich gives their order.
class KingDrawerInputCenter : public SequenceLock {
public:
    static constexpr char LAYER_NAME[] = "KingDrawerInputCenter.csb";
    static inline const Numbers CORRECT_ARRAY{2, 4, 1, 3, 3, 1, 2};

    static KingDrawerInputCenter* create() { return make<KingDrawerInputCenter>(); }
    bool init() override;
};
