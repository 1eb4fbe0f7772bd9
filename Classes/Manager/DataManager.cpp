#include "Classes/Manager/DataManager.h"

#include "Classes/Manager/TimeManager.h"

void DataManager::initialSetting() {
    // In one write: the mark without the settings would leave the game silent for good.
    if (!isInitialSetting()) store.set({{INITIAL_SETTING, true}, {VIB, true}, {SE, FULL_VOLUME}, {BGM, FULL_VOLUME}});
}

void DataManager::saveBackgroundAt() {
    store.set(BACKGROUND_AT, TimeManager::getInstance()->getCurrentTimeForInteger());
}
