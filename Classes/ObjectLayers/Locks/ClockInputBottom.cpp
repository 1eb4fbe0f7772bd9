/*
 * Five keys take an answer of six taps, which counts only once the white roller is got.
 */
#include "Classes/ObjectLayers/Locks/ClockInputBottom.h"

bool ClockInputBottom::init() {
    return initKeys({.scene = LAYER_NAME,
                     .solves = ConditionType::CLOCK_BOTTOM_SOLVED,
                     .ready = [] { return isGot(ItemType::WHITE_ROLLER); }},
                    {.count = 5, .answer = CORRECT_ARRAY});
}
