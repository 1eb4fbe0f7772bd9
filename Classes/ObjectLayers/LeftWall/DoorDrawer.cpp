/*
 * Describes the cabinet as two tables, one of locks and one of items, and leaves the running of
 * them to Cabinet. The rows are tied together by drawer and by name: what a lock reveals is the
 * name of an item spot. After the base is set up, the plates of the second round's locks are shown
 * or hidden.
 */
#include "Classes/ObjectLayers/LeftWall/DoorDrawer.h"

#include "Classes/ObjectLayers/Locks/DoorDrawerInputBottom.h"
#include "Classes/ObjectLayers/Locks/DoorDrawerInputCenter.h"
#include "Classes/ObjectLayers/Locks/DoorDrawerInputCenter2.h"
#include "Classes/ObjectLayers/Locks/DoorDrawerInputTop.h"
#include "Classes/ObjectLayers/Locks/DoorDrawerInputTop2.h"

bool DoorDrawer::init() {
    if (!initCabinet(LAYER_NAME, drawerLocks(), itemSpots())) return false;
    showFittedLocks();
    return true;
}

std::vector<Cabinet::DrawerLock> DoorDrawer::drawerLocks() {
    using enum ConditionType;
    // The upper two drawers have a row for each round, with separate solved and opened conditions,
    // so first-round progress does not count for the new locks. The bottom drawer has one lock.
    return {
        {.drawer = Drawer::TOP,
         .create = DoorDrawerInputTop::create,
         .solved = DOOR_DRAWER_TOP_SOLVED,
         .opened = DOOR_DRAWER_TOP_OPENED,
         .reveals = "item1"},
        {.drawer = Drawer::TOP,
         .create = DoorDrawerInputTop2::create,
         .solved = DOOR_DRAWER_TOP_2_SOLVED,
         .opened = DOOR_DRAWER_TOP_2_OPENED,
         .reveals = "item1",
         .secondRoundOnly = true},
        {.drawer = Drawer::CENTER,
         .create = DoorDrawerInputCenter::create,
         .solved = DOOR_DRAWER_CENTER_SOLVED,
         .opened = DOOR_DRAWER_CENTER_OPENED,
         .reveals = "item2"},
        {.drawer = Drawer::CENTER,
         .create = DoorDrawerInputCenter2::create,
         .solved = DOOR_DRAWER_CENTER_2_SOLVED,
         .opened = DOOR_DRAWER_CENTER_2_OPENED,
         .reveals = ObjectName::ESCAPE,
         .secondRoundOnly = true},
        {.drawer = Drawer::BOTTOM,
         .create = DoorDrawerInputBottom::create,
         .solved = DOOR_DRAWER_BOTTOM_SOLVED,
         .opened = DOOR_DRAWER_BOTTOM_OPENED,
         .reveals = "item3"},
    };
}

std::vector<Cabinet::ItemSpot> DoorDrawer::itemSpots() {
    using enum ItemType;
    // The top drawer uses one spot, item1, for both rounds. The center drawer has a spot for each,
    // so its two locks reveal different names.
    return {
        {.drawer = Drawer::TOP, .name = "item1", .item = RECORDER, .secondRoundItem = RECORDER_2},
        {.drawer = Drawer::CENTER, .name = "item2", .item = SCREWDRIVER},
        {.drawer = Drawer::BOTTOM, .name = "item3", .item = SCOOP, .secondRoundItem = SCOOP_2},
        {.drawer = Drawer::CENTER, .name = ObjectName::ESCAPE, .secondRoundItem = SCISSORS},
    };
}

void DoorDrawer::showFittedLocks() {
    front()->get(ObjectName::RELOCKED)->setVisible(isSecondRound());
    for (const Drawer drawer : {Drawer::TOP, Drawer::CENTER}) {
        // The value of the enum is also the number of the open drawer's widget in the scene, so
        // the two must stay in step.
        Widget* openDrawer = front()->getNumbered(static_cast<int>(drawer));
        openDrawer->get(ObjectName::RELOCKED)->setVisible(isSecondRound());
    }
}
