#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The painting of five pots, which is half of the lamp lock's clue.
class Art : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Art.csb";

    static Art* create() { return make<Art>(); }
    bool init() override;
};
