#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The floor at the wolf's paws, where the key drops when the balloons burst.
class WolfKey : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "WolfKey.csb";

    static WolfKey* create() { return make<WolfKey>(); }
    bool init() override;
};
