#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The white globe, close enough to paint with the red roller.
class PlanetInside : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "PlanetInside.csb";

    static PlanetInside* create() { return make<PlanetInside>(); }
    bool init() override;
    void loadLayer() override;

private:
    void paint();

    Widget* redCoat = nullptr;
};
