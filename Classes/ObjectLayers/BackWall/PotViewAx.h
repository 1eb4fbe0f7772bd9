#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// Behind the pot: the red paper, and the ax, which the snake lets nobody take while it is awake.
class PotViewAx : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "PotViewAx.csb";

    static PotViewAx* create() { return make<PotViewAx>(); }
    bool init() override;
    void loadLayer() override;
    using ObjectLayer::close;
    /// This view never leaves by itself.
    void close() {}

private:
    void setItem();

    Widget* ax = nullptr;
};
