#pragma once

#include "Classes/ObjectLayers/BackWall/ClockDoor.h"

/// The clock's upper door, with a battery behind it. It shows its lock as the player left it.
class ClockTop : public ClockDoor {
public:
    static constexpr char LAYER_NAME[] = "ClockTop.csb";

    static ClockTop* create() { return make<ClockTop>(); }
    bool init() override;
    void loadLayer() override;

private:
    ObjectLayer* createLock() const override;
};
