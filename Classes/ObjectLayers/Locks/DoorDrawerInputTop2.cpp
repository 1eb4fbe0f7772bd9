/*
 * Four bars of four states, whose right input counts only once the second suitcase is opened.
 */
#include "Classes/ObjectLayers/Locks/DoorDrawerInputTop2.h"

bool DoorDrawerInputTop2::init() {
    return initBars({.scene = LAYER_NAME,
                     .solves = ConditionType::DOOR_DRAWER_TOP_2_SOLVED,
                     .ready = [] { return isDone(ConditionType::SUITCASE_2_OPENED); }},
                    {.states = {1, 4}, .current = currentBarList, .answer = CORRECT_BAR_LIST});
}
