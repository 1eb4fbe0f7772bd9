#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The inside of the pot, where a book lies in the sleeping snake's coils.
class PotHighAngle : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "PotHighAngle.csb";

    static PotHighAngle* create() { return make<PotHighAngle>(); }
    bool init() override;
};
