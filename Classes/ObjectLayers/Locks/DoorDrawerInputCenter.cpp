/*
 * Four letter wheels. M and S of the answer are the last symbols on their wheels, so it is out of
 * reach until the corkscrew is used.
 */
#include "Classes/ObjectLayers/Locks/DoorDrawerInputCenter.h"

bool DoorDrawerInputCenter::init() {
    return initWheels({.scene = LAYER_NAME, .solves = ConditionType::DOOR_DRAWER_CENTER_SOLVED},
                      {.count = BUTTOM_NUM,
                       .pattern = PATTERN,
                       .current = currentPassword,
                       .answer = CORRECT_PASSWORDS,
                       .lastReleased = [] { return isUsed(ItemType::CORKSCREW); }});
}
