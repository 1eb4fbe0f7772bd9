/*
 * Opens after the taps 3, 2, 2, 1, 3, 1 on three keys.
 */
#include "Classes/ObjectLayers/Locks/Box.h"

bool Box::init() {
    return initKeys({.scene = LAYER_NAME, .solves = ConditionType::BOX_SOLVED, .floats = Floats::YES},
                    {.count = 3, .answer = CORRECT_ARRAY});
}
