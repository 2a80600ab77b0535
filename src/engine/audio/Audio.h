// Sound effects and one looping piece of music, by asset name. It behaves the same with or without
// a sound device.
#pragma once

#include "engine/audio/SoundDevice.h"

#include <string>
#include <vector>

namespace engine {

class Files;

class Audio
{
public:
    // 0 is never one, so stopping it does nothing.
    using EffectId = int;

    enum class Music
    {
        Stopped,
        Playing,
        Paused,
    };

    Audio(Files& files, std::unique_ptr<SoundDevice> device);

    EffectId playEffect(const std::string& name);
    EffectId loopEffect(const std::string& name);
    void stopEffect(EffectId id);
    void stopLoops();
    void stopAllEffects();
    bool isLooping() const { return !loops.empty(); }
    // Never with no device, nor for an effect that found no free channel.
    bool isEffectPlaying(EffectId id) const { return device->isPlaying(id); }

    void setEffectsVolume(float level);
    float effectsVolume() const { return volume; }

    // From its beginning, looped.
    void playMusic(const std::string& name);
    void pauseMusic();
    void resumeMusic();
    // Paused music counts as playing.
    bool isMusicPlaying() const { return music != Music::Stopped; }
    Music musicState() const { return music; }

private:
    EffectId start(const std::string& name, bool looped);

    Files& files;
    std::unique_ptr<SoundDevice> device;
    EffectId lastId = 0;
    std::vector<EffectId> loops;
    float volume = 1;
    Music music = Music::Stopped;
};

} // namespace engine
