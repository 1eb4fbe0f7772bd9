#include "Classes/ObjectLayers/BackWall/ClockTop.h"

#include "Classes/ObjectLayers/Locks/ClockInputTop.h"

bool ClockTop::init() {
    return initDoor({.scene = LAYER_NAME,
                     .solved = ConditionType::CLOCK_TOP_SOLVED,
                     .opened = ConditionType::CLOCK_TOP_OPENED,
                     .item = ItemType::BATTERY_FROM_CLOCK,
                     .itemPicture = ObjectName::BATTERY});
}

ObjectLayer* ClockTop::createLock() const {
    return ClockInputTop::create();
}

void ClockTop::loadLayer() {
    ClockDoor::loadLayer();
    // The lock's input is not saved, so after a restart only the answer says how a solved lock stands.
    const auto& states =
        isDone(ConditionType::CLOCK_TOP_SOLVED) ? ClockInputTop::CORRECT_BAR_LIST : ClockInputTop::currentBarList;
    int number = 0;
    for (const int state : states) {
        for (Node* shape : front()->getNumbered(++number)->getChildren()) {
            shape->setVisible(shape->getName() == std::to_string(state));
        }
    }
}
