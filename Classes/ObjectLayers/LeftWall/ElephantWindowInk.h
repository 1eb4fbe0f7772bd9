#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The elephant at the opened window, with the ink.
class ElephantWindowInk : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "ElephantWindowInk.csb";

    static ElephantWindowInk* create() { return make<ElephantWindowInk>(); }
    bool init() override;
};
