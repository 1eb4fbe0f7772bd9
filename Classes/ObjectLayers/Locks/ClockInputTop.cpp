/*
 * Six bars step through 1 to 4, and a tap at 4 leads back to 1.
 */
#include "Classes/ObjectLayers/Locks/ClockInputTop.h"

bool ClockInputTop::init() {
    return initBars({.scene = LAYER_NAME, .solves = ConditionType::CLOCK_TOP_SOLVED},
                    {.states = {1, 4}, .current = currentBarList, .answer = CORRECT_BAR_LIST});
}
