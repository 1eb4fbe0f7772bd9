/*
 * Turns file names into voices of the mixer. Music and effects both go through `start`, which
 * tells the output, takes the bytes from the `loaded` cache and gives the mixer a decoder for that
 * one playback. Music is then steered by its voice id alone, so stopping or pausing a track that
 * has ended does nothing.
 */
#include "Engine/Audio/AudioEngine.h"

#include <algorithm>

#include "Engine/Storage/FileUtils.h"

namespace engine {

void AudioEngine::preload(const std::string& fileName) {
    if (files.findResource(fileName)) load(fileName);
}

void AudioEngine::playMusic(const std::string& fileName, bool loops) {
    stopMusic();
    musicName = fileName;
    music = start(fileName, musicVolume, loops);
}

void AudioEngine::setMusicVolume(float volume) {
    musicVolume = std::clamp(volume, 0.0f, 1.0f);
    mixer.setVolume(music, musicVolume);
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume = std::clamp(volume, 0.0f, 1.0f);
}

Mixer::VoiceId AudioEngine::playSoundtrack(const MediaFile& video) {
    auto sound = AudioDecoder::open(video);
    if (sound) output.willPlay(mixer, "");
    return mixer.play(std::move(sound), 1);
}

void AudioEngine::setSuspended(bool suspended) {
    mixer.setSuspended(suspended);
    output.setSuspended(suspended);
}

MediaFile AudioEngine::load(const std::string& fileName) {
    // A failed read leaves a null entry, which counts as not loaded, so the next call tries again.
    MediaFile& file = loaded[fileName];
    if (file) return file;
    if (auto bytes = files.readResource(fileName)) file = std::make_shared<const std::string>(std::move(*bytes));
    return file;
}

Mixer::VoiceId AudioEngine::start(const std::string& fileName, float volume, bool loops) {
    output.willPlay(mixer, fileName);
    const MediaFile file = load(fileName);
    auto sound = file ? AudioDecoder::open(file) : nullptr;
    // Without decoders no sound opens, so the file is not blamed then.
    if (!sound && decodersAvailable()) files.reportBadResource(fileName, "not a sound that can be decoded");
    return mixer.play(std::move(sound), volume, loops);
}

}  // namespace engine
