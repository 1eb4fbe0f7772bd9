#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The felt wolf. He gazes at a star in the first round, and in the second at balloons that hold a key.
class Wolf : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Wolf.csb";

    static Wolf* create() { return make<Wolf>(); }
    bool init() override;
    void loadLayer() override;

private:
    Widget* balloons = nullptr;
};
