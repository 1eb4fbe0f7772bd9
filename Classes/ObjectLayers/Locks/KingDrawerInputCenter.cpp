/*
 * Four keys take an answer of seven taps, which counts only once the key item is used.
 */
#include "Classes/ObjectLayers/Locks/KingDrawerInputCenter.h"

bool KingDrawerInputCenter::init() {
    return initKeys({.scene = LAYER_NAME,
                     .solves = ConditionType::KING_DRAWER_CENTER_SOLVED,
                     .ready = [] { return isUsed(ItemType::KEY); }},
                    {.count = 4, .answer = CORRECT_ARRAY});
}
