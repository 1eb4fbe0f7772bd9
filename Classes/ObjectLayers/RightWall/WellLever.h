#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The well's windlass, where the lever is fitted and winds the bucket up.
class WellLever : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "WellLever.csb";

    static WellLever* create() { return make<WellLever>(); }
    bool init() override;

private:
    void addLever();
    void fishingAction();
    void rotateLever();

    int nextFrame = 0;
};
