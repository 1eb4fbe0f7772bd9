/*
 * The third wheel's answer, 0, is its last symbol, so the lock can't be solved until the
 * binoculars are got and the watering can is used.
 */
#include "Classes/ObjectLayers/Locks/DoorDrawerInputTop.h"

bool DoorDrawerInputTop::init() {
    return initWheels(
        {.scene = LAYER_NAME, .solves = ConditionType::DOOR_DRAWER_TOP_SOLVED, .spendsAfterPop = ItemType::BINOCULARS},
        {.count = BUTTOM_NUM,
         .pattern = PATTERN,
         .current = currentPassword,
         .answer = CORRECT_PASSWORDS,
         .lastReleased = [] { return isGot(ItemType::BINOCULARS) && isUsed(ItemType::WATERING_CAN); }});
}
