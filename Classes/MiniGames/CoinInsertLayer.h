#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// A close-up of the arcade's coin slot, which zooms in from the cabinet's front. No coin goes in yet.
class CoinInsertLayer : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "CoinInsertLayer.csb";
    /// Where on the screen the slot is, before it zooms in.
    static constexpr Vec2 SLOT{200, 450};

    static CoinInsertLayer* create() { return make<CoinInsertLayer>(); }
    bool init() override;
    void loadLayer() override {}

    void runAnimation(ItemType /*coin*/) {}
};
