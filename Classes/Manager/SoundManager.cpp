/*
 * Plays one music track at a time at its own factor times the player's setting, and sends effects
 * to the same engine. A fade is a scheduler task that lowers the engine's volume step by step,
 * while delayed starts wait on the current layer. Changing tracks relies on the timing of the two:
 * the old track must have stopped before play runs, or play does nothing.
 */
#include "Classes/Manager/SoundManager.h"

#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/SceneManager.h"

namespace {

constexpr int FADE_STEPS = 10;
constexpr int STEP_THAT_STOPS = 9;

/// By the constant, not by its text: two constants name one file, and only one of them loops.
bool loops(const char* file) {
    return file == SoundFiles::BGM_GAME || file == SoundFiles::ROULETTE || file == SoundFiles::BGM_GAME2 ||
           file == SoundFiles::OPENING;
}

}  // namespace

void SoundManager::init() {
    for (const char* track : {fileName::BGM_STAGE_CLEAR, fileName::BGM_GAME, fileName::BGM_TITLE}) audio.preload(track);
}

void SoundManager::play(const char* file, float factor) {
    // Stored even if a track is playing and this one never starts. A factor of 0.8 with the
    // setting at half of FULL_VOLUME plays at 0.4.
    bgmFactor = factor;
    const auto setting = static_cast<float>(DataManager::getInstance()->getBgmVolume());
    if (audio.isMusicPlaying()) return;
    audio.setMusicVolume(factor * setting / DataManager::FULL_VOLUME);
    audio.preload(file);
    audio.playMusic(file, loops(file));
}

void SoundManager::changeBackGroundMusic(const char* file, float factor) {
    stopMusic();
    bgmFactor = factor;
    // Each request takes a new number, and a later one makes this callback's number stale. The
    // default fade stops the old track at 0.8 s and takes its last step at 0.9 s, so neither
    // touches the track that starts at 1 s.
    currentLayer()->runAfter(1, [this, file, factor, change = ++musicChanges] {
        if (change == musicChanges) play(file, factor);
    });
}

void SoundManager::stopMusic(float seconds) {
    auto fade = std::make_shared<Task>();
    // The step is a tenth of the volume at the start: from 0.8 it is 0.08. Step n is due at (n -
    // 1) intervals, so the first comes at once, and the loop catches up on several after a long
    // frame.
    fade->advance = [this, interval = double{seconds} / FADE_STEPS, stepSize = audio.getMusicVolume() / FADE_STEPS,
                     elapsed = 0.0, count = 0](float delta) mutable {
        elapsed += delta;
        while (count < FADE_STEPS && elapsed >= count * interval - TIME_TOLERANCE) fadeStep(++count, stepSize);
        return count < FADE_STEPS;
    };
    // Drops the handles of finished fades, so that the list doesn't grow with every call.
    std::erase_if(fades, [](const TaskHandle& other) { return !other.isActive(); });
    fades.push_back(director().scheduler().startAction(std::move(fade)));
}

void SoundManager::fadeStep(int count, float stepSize) {
    audio.setMusicVolume(audio.getMusicVolume() - stepSize);
    logDebug("%f", audio.getMusicVolume());
    if (count == STEP_THAT_STOPS) audio.stopMusic();
}

void SoundManager::soundEffect(const char* file, float factor) {
    // The setting is tested for zero alone; the volume is the factor.
    if (DataManager::getInstance()->getSeVolume() == 0) return;
    audio.setEffectsVolume(factor);
    audio.playEffect(file);
}

void SoundManager::soundEffect(const char* file, float factor, float delaySeconds) {
    // The player's setting is read when the delay ends. The pointer is kept until then, so the
    // text must live that long, as constants do.
    currentLayer()->runAfter(delaySeconds, [this, file, factor] { soundEffect(file, factor); });
}

void playEffect(const char* file, EffectOptions options) {
    // Zero or less plays at once and needs no current layer.
    if (options.delay > 0) {
        SoundManager::getInstance()->soundEffect(file, options.volume, options.delay);
    } else {
        SoundManager::getInstance()->soundEffect(file, options.volume);
    }
}
