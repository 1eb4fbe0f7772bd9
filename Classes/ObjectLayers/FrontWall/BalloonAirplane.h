#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The balloons over the wolf, which the second round's needle bursts.
class BalloonAirplane : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "BalloonAirplane.csb";

    static BalloonAirplane* create() { return make<BalloonAirplane>(); }
    bool init() override;
    void loadLayer() override;

private:
    void burst();

    Widget* balloons = nullptr;
};
