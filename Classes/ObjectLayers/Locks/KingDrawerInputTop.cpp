/*
 * Three dials show their digits as text and step from 9 back to 0.
 */
#include "Classes/ObjectLayers/Locks/KingDrawerInputTop.h"

bool KingDrawerInputTop::init() {
    return initDials({.scene = LAYER_NAME, .solves = ConditionType::KING_DRAWER_TOP_SOLVED},
                     {.states = {0, 9}, .current = currentPasswords, .answer = CORRECT_PASSWORDS});
}
