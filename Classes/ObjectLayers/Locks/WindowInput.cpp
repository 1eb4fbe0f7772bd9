/*
 * Four bars of eight states. Solving holds the player for 4 seconds instead of the default 2.
 */
#include "Classes/ObjectLayers/Locks/WindowInput.h"

bool WindowInput::init() {
    return initBars({.scene = LAYER_NAME, .solves = ConditionType::WINDOW_SOLVED, .holdTime = 4, .floats = Floats::YES},
                    {.states = {1, 8}, .current = currentBarList, .answer = CORRECT_BAR_LIST});
}
