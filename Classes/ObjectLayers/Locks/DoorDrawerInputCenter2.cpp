/*
 * Four bars step through 1 to 8, so the second needs five taps from 1 to 6.
 */
#include "Classes/ObjectLayers/Locks/DoorDrawerInputCenter2.h"

bool DoorDrawerInputCenter2::init() {
    return initBars({.scene = LAYER_NAME, .solves = ConditionType::DOOR_DRAWER_CENTER_2_SOLVED},
                    {.states = {1, 8}, .current = currentBarList, .answer = CORRECT_BAR_LIST});
}
