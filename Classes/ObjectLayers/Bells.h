#pragma once

#include <span>

#include "Classes/Common/Prelude.h"

/// One round of the clock's bells, whose lights are the children "1" to "3" of a node.
struct Peal {
    std::span<const int> order;
    /// Called as each bell lights up.
    Callback onStrike = [] {};
    /// Called when the next round is due.
    Callback again;
};

void ringBells(Node& clock, const Peal& peal);
/// Puts the lights out and calls off the rest of the round, its `again` included.
void stopBells(Node& clock, std::span<const int> order);
