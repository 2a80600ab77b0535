// The seam between Audio and whatever makes the noise.
#pragma once

#include <filesystem>
#include <memory>

namespace engine {

// As it stands, the null device: it plays nothing, but notices a file that is absent.
class SoundDevice
{
public:
    virtual ~SoundDevice() = default;

    // Both return false when the file cannot be played.
    virtual bool playEffect(const std::filesystem::path& file, int id, bool looped);
    virtual bool playMusic(const std::filesystem::path& file);

    // Whether the effect of that id has a channel and sounds, or is waiting to sound again.
    virtual bool isPlaying(int /*id*/) const { return false; }
    virtual void stopEffect(int /*id*/) {}
    virtual void stopAllEffects() {}
    virtual void setEffectsVolume(float /*volume*/) {}
    virtual void setMusicPaused(bool /*paused*/) {}
};

std::unique_ptr<SoundDevice> nullDevice();
// The system's speakers; when there are none, a log line and the null device.
std::unique_ptr<SoundDevice> openSoundDevice();

} // namespace engine
