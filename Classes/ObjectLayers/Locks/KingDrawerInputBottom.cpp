/*
 * Three bars run from 0 to 3 and start at 0. The right input counts only once the scoop is used.
 */
#include "Classes/ObjectLayers/Locks/KingDrawerInputBottom.h"

bool KingDrawerInputBottom::init() {
    return initBars({.scene = LAYER_NAME,
                     .solves = ConditionType::KING_DRAWER_BOTTOM_SOLVED,
                     .ready = [] { return isUsed(ItemType::SCOOP); }},
                    {.states = {0, 3}, .current = currentBarList, .answer = CORRECT_BAR_LIST});
}
