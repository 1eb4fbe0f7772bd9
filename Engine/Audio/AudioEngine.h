#pragma once

#include "Engine/Audio/AudioOutput.h"

namespace engine {

class FileUtils;

/// Plays one music track at a time and any number of effects. Volumes run from 0 to 1.
class AudioEngine {
public:
    AudioEngine(FileUtils& files, AudioOutput& output) : files(files), output(output) {}
    ~AudioEngine() { output.close(); }

    /// Reads a file ahead, if it can be found yet.
    void preload(const std::string& fileName);

    void playMusic(const std::string& fileName, bool loops);
    void stopMusic() { mixer.stop(music); }
    void pauseMusic() { mixer.setPaused(music, true); }
    void resumeMusic() { mixer.setPaused(music, false); }
    bool isMusicPlaying() const { return mixer.isPlaying(music); }
    /// The track that was started last.
    const std::string& getMusicName() const { return musicName; }
    float getMusicVolume() const { return musicVolume; }
    void setMusicVolume(float volume);

    /// For the effects that start from now on. Louder than full would clip them.
    void setEffectsVolume(float volume);
    void playEffect(const std::string& fileName) { start(fileName, effectsVolume, false); }

    /// Plays the sound of a video, if it has any, until it ends or is stopped.
    Mixer::VoiceId playSoundtrack(const MediaFile& video);
    void stop(Mixer::VoiceId voice) { mixer.stop(voice); }

    void setSuspended(bool suspended);
    void tick(float delta) { output.advance(mixer, delta); }

private:
    MediaFile load(const std::string& fileName);
    Mixer::VoiceId start(const std::string& fileName, float volume, bool loops);

    FileUtils& files;
    AudioOutput& output;
    Mixer mixer;
    std::map<std::string, MediaFile> loaded;
    Mixer::VoiceId music = 0;
    std::string musicName;
    float musicVolume = 1;
    float effectsVolume = 1;
};

}  // namespace engine
