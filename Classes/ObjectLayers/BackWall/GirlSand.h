#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// Wren asleep in the sandbox. The energy drink wakes her, and her empty place then leads to the box.
class GirlSand : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "GirlSand.csb";

    static GirlSand* create() { return make<GirlSand>(); }
    bool init() override;
    void loadLayer() override;

private:
    void tapGirl();
    void wake();
    void snore();

    Widget* girl = nullptr;
    bool snoring = false;
};
