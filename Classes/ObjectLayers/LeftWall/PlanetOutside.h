#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The far planet through the binoculars: the stars on its ring are the clue to the cabinet's top drawer.
class PlanetOutside : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "PlanetOutside.csb";

    static PlanetOutside* create() { return make<PlanetOutside>(); }
    bool init() override;
};
