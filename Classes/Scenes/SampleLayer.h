#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The smallest object layer there can be: the pattern to copy for a new close-up.
class SampleLayer : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "SampleLayer.csb";

    static SampleLayer* create() { return make<SampleLayer>(); }
    bool init() override { return initFromScene(LAYER_NAME, Floats::NO) && finishInit(); }
    void loadLayer() override {}
};
