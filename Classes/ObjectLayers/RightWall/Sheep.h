#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The sheep, at whose feet the lever lands when the geyser stops.
class Sheep : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Sheep.csb";

    static Sheep* create() { return make<Sheep>(); }
    bool init() override;
    void loadLayer() override;

    static bool hasLever();

private:
    Widget* lever = nullptr;
};
