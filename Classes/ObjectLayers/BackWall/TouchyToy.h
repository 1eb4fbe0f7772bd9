#pragma once

#include "Classes/Scenes/ObjectLayer.h"

/// The base of the snake's and the rabbit's close-ups: poked with the wrong thing, either loses its temper.
class TouchyToy : public ObjectLayer {
protected:
    TouchyToy() { closeDelay = 1.2f; }

    /// Which blocker keeps the player's hands off while the view jumps.
    enum class Blocker { SHARED, OWN };

    /// The toy glares, the view jumps at it, and the player is thrown back out.
    void scareOff(Blocker blocker);
};
