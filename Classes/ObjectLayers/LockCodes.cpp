/*
 * Ties child names to the conditions that solve their locks, so that furniture shows a code only
 * when its lock is solved. The names must match the children's in the scenes.
 */
#include "Classes/ObjectLayers/LockCodes.h"

#include "Classes/Manager/Progress.h"

namespace {

using enum ConditionType;

struct LockCode {
    const char* lock;
    ConditionType solved;
};

constexpr LockCode LOCK_CODES[] = {
    {"KingDrawerInputTop", KING_DRAWER_TOP_SOLVED},
    {"KingDrawerInputBottom", KING_DRAWER_BOTTOM_SOLVED},
    {"DoorDrawerInputTop", DOOR_DRAWER_TOP_SOLVED},
    {"DoorDrawerInputCenter", DOOR_DRAWER_CENTER_SOLVED},
    {"DoorDrawerInputBottom", DOOR_DRAWER_BOTTOM_SOLVED},
    {"DoorDrawerInputTop2", DOOR_DRAWER_TOP_2_SOLVED},
    {"DoorDrawerInputCenter2", DOOR_DRAWER_CENTER_2_SOLVED},
    {"SuitcaseInput", SUITCASE_SOLVED},
    {"SuitcaseInput2", SUITCASE_2_SOLVED},
};

}  // namespace

void showSolvedCodes(Node& furniture) {
    for (const auto& [lock, solved] : LOCK_CODES) {
        // The table spans several pieces of furniture, so names that this one lacks are skipped.
        if (Node* code = furniture.getChildByName(lock)) code->setVisible(isDone(solved));
    }
}
