/*
 * Puts the static inputs of the dial, bar and wheel locks back to their defaults. Those inputs
 * outlive their layers, so without this a new game in the same run would find the locks as the
 * last one left them. Sequence locks need no reset, as each layer fills its own history anew.
 */
#include "Classes/ObjectLayers/Locks/LockInputs.h"

#include "Classes/ObjectLayers/Locks/ClockInputTop.h"
#include "Classes/ObjectLayers/Locks/DoorDrawerInputBottom.h"
#include "Classes/ObjectLayers/Locks/DoorDrawerInputCenter.h"
#include "Classes/ObjectLayers/Locks/DoorDrawerInputCenter2.h"
#include "Classes/ObjectLayers/Locks/DoorDrawerInputTop.h"
#include "Classes/ObjectLayers/Locks/DoorDrawerInputTop2.h"
#include "Classes/ObjectLayers/Locks/KingDrawerInputBottom.h"
#include "Classes/ObjectLayers/Locks/KingDrawerInputTop.h"
#include "Classes/ObjectLayers/Locks/LampInput.h"
#include "Classes/ObjectLayers/Locks/SuitcaseInput.h"
#include "Classes/ObjectLayers/Locks/SuitcaseInput2.h"
#include "Classes/ObjectLayers/Locks/WindowInput.h"

// Covers both rounds by calling the smaller reset at the end. A new lock with a static input has
// to be added to one of the two, or its input carries over.
void resetLockInputs() {
    LampInput::currentBarList = LampInput::DEFAULT_BAR_LIST;
    WindowInput::currentBarList = WindowInput::DEFAULT_BAR_LIST;
    ClockInputTop::currentBarList = ClockInputTop::DEFAULT_BAR_LIST;
    SuitcaseInput::currentBarList = SuitcaseInput::DEFAULT_BAR_LIST;
    KingDrawerInputBottom::currentBarList = KingDrawerInputBottom::DEFAULT_BAR_LIST;
    DoorDrawerInputBottom::currentBarList = DoorDrawerInputBottom::DEFAULT_BAR_LIST;
    KingDrawerInputTop::currentPasswords = KingDrawerInputTop::DEFAULT_PASSWORDS;
    DoorDrawerInputTop::currentPassword = DoorDrawerInputTop::DEFAULT_PASSWORDS;
    DoorDrawerInputCenter::currentPassword = DoorDrawerInputCenter::DEFAULT_PASSWORDS;
    resetSecondRoundLockInputs();
}

// Leaves the first round's inputs as they are.
void resetSecondRoundLockInputs() {
    SuitcaseInput2::currentPasswords = SuitcaseInput2::DEFAULT_PASSWORDS;
    DoorDrawerInputTop2::currentBarList = DoorDrawerInputTop2::DEFAULT_BAR_LIST;
    DoorDrawerInputCenter2::currentBarList = DoorDrawerInputCenter2::DEFAULT_BAR_LIST;
}
