#pragma once

#include "Classes/Common/Prelude.h"
#include "Classes/Common/Singleton.h"

/// The settings and counters, which live in the engine's key-value store. Every setter saves at once.
class DataManager {
public:
    static constexpr char INITIAL_SETTING[] = "initialSetting";
    static constexpr char BGM[] = "bgm";
    static constexpr char SE[] = "se";
    static constexpr char VIB[] = "isVib";
    static constexpr char TIME[] = "time";
    static constexpr char TOUCH_COUNT[] = "touch";
    static constexpr char HINT[] = "hint";
    static constexpr char IS_REVIEW[] = "isReview";
    static constexpr char LINE[] = "line";
    static constexpr char BACKGROUND_AT[] = "backgroundAt";
    static constexpr char RECOVERY_AT[] = "recoveryAt";
    static constexpr char KETTLE_ON_IRORI[] = "flg";
    static constexpr char CURRENT_STAGE[] = "currentStage";
    /// The music or effects setting when it is on; off is 0.
    static constexpr int FULL_VOLUME = 100;

    /// Every key of the settings, those of the publisher bridge included, with its range and its first-run value.
    static KeyValueStore::Rules settingsRules();

    static DataManager* getInstance() { return singleton(instance); }
    void init() { initialSetting(); }
    /// Switches sound, music and vibration on, the first time the game ever runs.
    void initialSetting();
    bool isInitialSetting() const { return store.getBool(INITIAL_SETTING); }

    int getSeVolume() const { return store.getInt(SE); }
    void saveSeVolume(int volume) { store.set(SE, volume); }
    int getBgmVolume() const { return store.getInt(BGM); }
    void saveBgmVolume(int volume) { store.set(BGM, volume); }
    bool isVib() const { return store.getBool(VIB); }
    void saveVibFlg(bool on) { store.set(VIB, on); }

    int getTime() const { return store.getInt(TIME); }
    void saveTime(int seconds) { store.set(TIME, seconds); }
    int getTouchCount() const { return store.getInt(TOUCH_COUNT); }
    void saveTouchCount(int count) { store.set(TOUCH_COUNT, count); }
    /// Both in one write.
    void saveTimeAndTouchCount(int seconds, int count) { store.set({{TIME, seconds}, {TOUCH_COUNT, count}}); }
    int getHintCount() const { return store.getInt(HINT); }
    void saveHintCount(int count) { store.set(HINT, count); }

    bool isReview() const { return store.getBool(IS_REVIEW); }
    void saveReviewFlg() { store.set(IS_REVIEW, true); }
    bool isShowLineAt() const { return store.getBool(LINE); }
    void saveLineAt() { store.set(LINE, true); }
    int getBackgroundAt() const { return store.getInt(BACKGROUND_AT); }
    void saveBackgroundAt();
    int getRecoveryTime() const { return store.getInt(RECOVERY_AT); }
    void saveRecoveryAt(int time) { store.set(RECOVERY_AT, time); }
    bool getKettleFlg() const { return store.getBool(KETTLE_ON_IRORI); }
    void saveKettleIroriFlg(bool on) { store.set(KETTLE_ON_IRORI, on); }

private:
    static inline DataManager* instance = nullptr;
    KeyValueStore& store = director().store();
};
