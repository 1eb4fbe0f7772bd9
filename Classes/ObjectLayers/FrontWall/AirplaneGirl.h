#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// Wren at her plane, who swaps her hammer for the toy one.
class AirplaneGirl : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "AirplaneGirl.csb";

    static AirplaneGirl* create() { return make<AirplaneGirl>(); }
    bool init() override;
    void loadLayer() override;

private:
    void swapHammers();

    Widget* wrenWithToy = nullptr;
};
