#pragma once

#include "Classes/ObjectLayers/BackWall/ClockDoor.h"

/// The clock's lower door, with the carrot behind it.
class ClockBottom : public ClockDoor {
public:
    static constexpr char LAYER_NAME[] = "ClockBottom.csb";

    static ClockBottom* create() { return make<ClockBottom>(); }
    bool init() override;

private:
    ObjectLayer* createLock() const override;
};
