/*
 * Three bars of twelve states start at 9, so reaching 7 takes ten taps, past 12 and 1.
 */
#include "Classes/ObjectLayers/Locks/SuitcaseInput.h"

bool SuitcaseInput::init() {
    return initBars({.scene = LAYER_NAME, .solves = ConditionType::SUITCASE_SOLVED, .holdTime = 3},
                    {.states = {1, 12}, .current = currentBarList, .answer = CORRECT_BAR_LIST});
}
