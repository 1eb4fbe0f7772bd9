/*
 * Five bars run from 0 to 5, and the right input counts only once the watering can is used.
 */
#include "Classes/ObjectLayers/Locks/LampInput.h"

bool LampInput::init() {
    return initBars({.scene = LAYER_NAME,
                     .solves = ConditionType::LAMP_SOLVED,
                     .ready = [] { return isUsed(ItemType::WATERING_CAN); }},
                    {.states = {0, 5}, .current = currentBarList, .answer = CORRECT_BAR_LIST});
}
