#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The biplane, from where the player goes on to Wren or to her toolbox.
class Airplane : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Airplane.csb";

    static Airplane* create() { return make<Airplane>(); }
    bool init() override;
    void loadLayer() override;
};
