#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The sheep's globe, whose geyser holds the lever aloft until the sign is painted.
class SheepView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "SheepView.csb";

    static SheepView* create() { return make<SheepView>(); }
    bool init() override;
    void loadLayer() override;

private:
    Widget* fallenLever = nullptr;
    Widget* geyser = nullptr;
    Widget* mark = nullptr;
    ParticleSystem* spray = nullptr;
};
