#pragma once

// The player's progress in the words that the room's rules are written in.

#include "Classes/Manager/ItemManager.h"
#include "Classes/Manager/ProgressManager.h"

inline bool isGot(ItemType item) {
    return ItemManager::getInstance()->getItem(item)->isGet();
}

inline bool isUsed(ItemType item) {
    return ItemManager::getInstance()->getItem(item)->isUse();
}

inline bool isDone(ConditionType condition) {
    return ProgressManager::getInstance()->getCondition(condition)->isComplate();
}

inline bool isSecondRound() {
    return isDone(ConditionType::CLEARED);
}

/// The item that is selected in the bar, or `NONE`.
inline ItemType selectedItem() {
    return ItemManager::getInstance()->getCurrentItemType();
}

// Each of these three saves at once.

inline void complete(ConditionType condition) {
    ProgressManager::getInstance()->complateCondition(condition);
}

inline void give(ItemType item) {
    ItemManager::getInstance()->addItem(item);
}

inline void spend(ItemType item) {
    ItemManager::getInstance()->removeItem(item);
}

/// Call before spending something for a reward, however much later the reward is to come. From the next save on the
/// reward is on disk, so the game can't be killed between the loss and the gain. The running game sees no change until
/// it gives the reward itself.
inline void promise(ItemType reward) {
    Item* item = ItemManager::getInstance()->getItem(reward);
    item->promise();
    // A book of the hunt is counted, never carried: it is found and used up at once.
    if (isCollectible(reward)) item->promiseUse();
}

inline void promise(ConditionType reward) {
    ProgressManager::getInstance()->getCondition(reward)->promise();
}

/// Call before completing what an item is spent for, when it is to leave the bar only later. From the next save on it
/// is spent on disk, so the game can't be killed between the gain and the loss.
inline void promiseToSpend(ItemType item) {
    ItemManager::getInstance()->getItem(item)->promiseUse();
}
