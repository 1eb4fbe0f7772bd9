#pragma once

#include "Classes/Common/Prelude.h"
#include "Classes/Common/Singleton.h"
#include "Classes/Constants/SoundFiles.h"

/// All the game's sound: one music track at a time, and effects, each under the player's settings. Files are given as
/// the constants of `fileName` themselves. Delayed sounds end with the screen they were asked for on.
class SoundManager {
public:
    using fileName = SoundFiles;

    // Volume factors for music.
    static constexpr float BGM_TITLE_VOLUME = 1.0f;
    static constexpr float BGM_GAME_VOLUME = 0.8f;
    static constexpr float BGM_GAME_VOLUME2 = 0.6f;
    static constexpr float BGM_MINI_GAME_VOLUME = 0.3f;
    static constexpr float BGM_CLEAR_VOLUME = 0.7f;
    static constexpr float BGM_MINI_GAME_1_VOLUME = 0.4f;
    static constexpr float BGM_MINI_GAME_2_VOLUME = 0.8f;
    static constexpr float ROULETTE = 0.1f;
    static constexpr float CRY_GIRL = 0.3f;
    static constexpr float OPENING = 1.0f;

    static SoundManager* getInstance() { return singleton(obj); }
    void init();

    /// Starts a track, unless one is playing.
    void play(const char* file, float factor);
    /// Fades the music out, and starts another track a second later, unless yet another is asked for by then.
    void changeBackGroundMusic(const char* file, float factor);
    /// Fades in ten steps and stops at the ninth; the tenth lowers whatever plays by then. The fade goes on across a
    /// change of screen.
    void stopMusic(float seconds = 1);
    void pauseMusic() { audio.pauseMusic(); }
    void resumptionMusci() { audio.resumeMusic(); }
    /// The factor of the track that was asked for last.
    float getDefaultBgmVolume() const { return bgmFactor; }

    void soundEffect(const char* file, float factor);
    void soundEffect(const char* file, float factor, float delaySeconds);

private:
    void fadeStep(int count, float stepSize);

    static inline SoundManager* obj = nullptr;
    AudioEngine& audio = director().audio();
    float bgmFactor = BGM_GAME_VOLUME;
    int musicChanges = 0;
    std::vector<TaskHandle> fades;
};

struct EffectOptions {
    float volume = 1;
    float delay = 0;
};

/// Short for `SoundManager::soundEffect`.
void playEffect(const char* file, EffectOptions options = {});

/// The sound of a button, which is played at half volume.
inline void playClick(const char* file) {
    playEffect(file, {.volume = 0.5f});
}
