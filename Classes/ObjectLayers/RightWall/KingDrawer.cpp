/*
 * Describes the king's cabinet as two tables, one of locks and one of items, and hands both to
 * `initCabinet`.
 */
#include "Classes/ObjectLayers/RightWall/KingDrawer.h"

#include "Classes/ObjectLayers/Locks/KingDrawerInputBottom.h"
#include "Classes/ObjectLayers/Locks/KingDrawerInputCenter.h"
#include "Classes/ObjectLayers/Locks/KingDrawerInputTop.h"

using enum ConditionType;
using enum ItemType;

bool KingDrawer::init() {
    // Each lock's `reveals` repeats the name of a spot in the table below, so a renamed node must
    // be changed in both.
    std::vector<DrawerLock> drawerLocks = {
        {.drawer = Drawer::TOP,
         .create = KingDrawerInputTop::create,
         .solved = KING_DRAWER_TOP_SOLVED,
         .opened = KING_DRAWER_TOP_OPENED,
         .reveals = "item1"},
        {.drawer = Drawer::CENTER,
         .create = KingDrawerInputCenter::create,
         .solved = KING_DRAWER_CENTER_SOLVED,
         .opened = KING_DRAWER_CENTER_OPENED,
         .reveals = "item2"},
        {.drawer = Drawer::BOTTOM,
         .create = KingDrawerInputBottom::create,
         .solved = KING_DRAWER_BOTTOM_SOLVED,
         .opened = KING_DRAWER_BOTTOM_OPENED,
         .reveals = "item3"},
    };
    // The bottom drawer has two spots: "item3" gives only a first item, and the other only a
    // second-round one. Fields that are left out keep their defaults.
    std::vector<ItemSpot> itemSpots = {
        {.drawer = Drawer::TOP, .name = "item1", .item = NEEDLE, .secondRoundItem = NEEDLE_2},
        {.drawer = Drawer::CENTER, .name = "item2", .item = CORKSCREW},
        {.drawer = Drawer::BOTTOM, .name = "item3", .item = TOY_HAMMER},
        {.drawer = Drawer::BOTTOM, .name = ObjectName::OBJ, .secondRoundItem = HAMMER_2},
    };
    return initCabinet(LAYER_NAME, std::move(drawerLocks), std::move(itemSpots));
}
