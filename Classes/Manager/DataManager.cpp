/*
 * Declares what the stored settings may hold and writes the first-run defaults. A rule gives a
 * kind and, where needed, limits and a first-run value. `initialSetting` runs on each `init` but
 * writes only while its mark is unset.
 */
#include "Classes/Manager/DataManager.h"

#include "Classes/Manager/TimeManager.h"

KeyValueStore::Rules DataManager::settingsRules() {
    using Rule = KeyValueStore::Rule;
    const Rule flag{.kind = Rule::Kind::FLAG};
    const Rule number{.kind = Rule::Kind::NUMBER};
    const Rule count{.kind = Rule::Kind::NUMBER, .least = 0};
    // The range runs from 0, which is off, to 100.
    const Rule volume{.kind = Rule::Kind::NUMBER, .least = 0, .most = FULL_VOLUME, .firstRun = FULL_VOLUME};
    const Rule onAtFirstRun{.kind = Rule::Kind::FLAG, .firstRun = true};
    return {{INITIAL_SETTING, onAtFirstRun},
            {BGM, volume},
            {SE, volume},
            {VIB, onAtFirstRun},
            {TIME, count},
            {TOUCH_COUNT, count},
            {HINT, count},
            {IS_REVIEW, flag},
            {LINE, flag},
            {BACKGROUND_AT, number},
            {RECOVERY_AT, number},
            {KETTLE_ON_IRORI, flag},
            // The publisher bridge's.
            {"anniu", flag},
            {"daily", number},
            {"CD", number},
            {"GameTime", count}};
}

// The mark keeps later runs from undoing the player's choice: music turned off, stored as 0, stays
// 0 at the next start.
void DataManager::initialSetting() {
    // In one write: the mark without the settings would leave the game silent for good.
    if (!isInitialSetting()) store.set({{INITIAL_SETTING, true}, {VIB, true}, {SE, FULL_VOLUME}, {BGM, FULL_VOLUME}});
}

void DataManager::saveBackgroundAt() {
    store.set(BACKGROUND_AT, TimeManager::getInstance()->getCurrentTimeForInteger());
}
