#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The cloth giraffe, whose patches are the clue to the clock's upper door.
class Giraffe : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Giraffe.csb";

    static Giraffe* create() { return make<Giraffe>(); }
    bool init() override;
};
