/*
 * Three dials show their hours as text and step from 12 back to 1.
 */
#include "Classes/ObjectLayers/Locks/SuitcaseInput2.h"

bool SuitcaseInput2::init() {
    return initDials({.scene = LAYER_NAME, .solves = ConditionType::SUITCASE_2_SOLVED},
                     {.states = {1, 12}, .current = currentPasswords, .answer = CORRECT_PASSWORDS});
}
