#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The base of the snake's and the rabbit's close-ups: poked with the wrong thing, either loses its temper.
class TouchyToy : public ObjectLayer {
protected:
    /// The toy glares, the view jumps at it, and the player is thrown back out.
    void scareOff();
};
