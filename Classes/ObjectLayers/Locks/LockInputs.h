#pragma once

// The locks keep their inputs for as long as the program runs. These put them back to their start values.

void resetLockInputs();
void resetSecondRoundLockInputs();
