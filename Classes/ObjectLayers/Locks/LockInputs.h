#pragma once

// The locks keep their inputs for one run of the game, unsaved. These put them back to their start values.

void resetLockInputs();
void resetSecondRoundLockInputs();
