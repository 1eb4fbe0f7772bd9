#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The pot's corner, which leads to the pot and to what is behind it.
class PotView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "PotView.csb";

    static PotView* create() { return make<PotView>(); }
    bool init() override;
    void loadLayer() override;
};
