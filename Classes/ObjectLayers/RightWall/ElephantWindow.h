#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The weather vanes outside the elephant's window: the clue to the shuttered window.
class ElephantWindow : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "ElephantWindow.csb";

    static ElephantWindow* create() { return make<ElephantWindow>(); }
    bool init() override;
};
