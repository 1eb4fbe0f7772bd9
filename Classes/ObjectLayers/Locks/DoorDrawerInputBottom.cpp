/*
 * Six bars of three states. The right input counts only once the suitcase is opened, for which its
 * being solved is not enough.
 */
#include "Classes/ObjectLayers/Locks/DoorDrawerInputBottom.h"

bool DoorDrawerInputBottom::init() {
    return initBars({.scene = LAYER_NAME,
                     .solves = ConditionType::DOOR_DRAWER_BOTTOM_SOLVED,
                     .ready = [] { return isDone(ConditionType::SUITCASE_OPENED); }},
                    {.states = {1, 3}, .current = currentBarList, .answer = CORRECT_BAR_LIST});
}
