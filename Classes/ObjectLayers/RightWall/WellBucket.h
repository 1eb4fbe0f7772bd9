#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The raised bucket, with the energy drink in it and water for the watering can.
class WellBucket : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "WellBucket.csb";

    static WellBucket* create() { return make<WellBucket>(); }
    bool init() override;
    void loadLayer() override;

private:
    void fillCan();

    Widget* drink = nullptr;
    Widget* water = nullptr;
};
