#include "engine/audio/SoundDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdarg>
#include <cstdio>
#include <map>
#include <thread>

#ifdef __linux__
#include <dlfcn.h>
#endif

namespace engine {
namespace fs = std::filesystem;
namespace {

bool hasContent(const fs::path& file)
{
    std::error_code error;
    return fs::file_size(file, error) > 0 && !error;
}

#ifdef __linux__
// ALSA writes its complaints (no card, no default device) straight to stderr. Sent to the log
// instead, they show with the rest of it and nowhere else. The log is the main thread's; what ALSA
// says on the mixer's thread (an underrun) is dropped.
std::thread::id alsaLogThread;

void alsaToLog(const char* file, int line, const char* /*function*/, int /*error*/, const char* format, ...)
{
    if (std::this_thread::get_id() != alsaLogThread)
        return;
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    logLine("ALSA %s:%d: %s", file, line, text);
}

void routeAlsaMessagesToLog()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Kept open: SDL opens the same library next and finds the handler set.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa)
        return;
    alsaLogThread = std::this_thread::get_id();
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(alsaToLog);
}
#else
void routeAlsaMessagesToLog() {}
#endif

class MixerDevice final : public SoundDevice
{
public:
    MixerDevice() { Mix_AllocateChannels(24); }

    ~MixerDevice() override
    {
        Mix_HaltChannel(-1);
        Mix_FreeMusic(music);
        for (const auto& [file, chunk] : effects)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playEffect(const fs::path& file, int id, bool looped) override
    {
        const auto [entry, isNew] = effects.try_emplace(file);
        if (isNew)
            entry->second = Mix_LoadWAV(file.c_str());
        if (!entry->second)
            return false;
        // A channel's group remembers which effect it played last.
        if (const int channel = Mix_PlayChannel(-1, entry->second, looped ? -1 : 0); channel >= 0)
            Mix_GroupChannel(channel, id);
        return true;
    }

    bool playMusic(const fs::path& file) override
    {
        Mix_FreeMusic(music);
        music = Mix_LoadMUS(file.c_str());
        return music && Mix_PlayMusic(music, -1) == 0;
    }

    bool isPlaying(int id) const override { return Mix_GroupNewer(id) >= 0; }
    void stopEffect(int id) override { Mix_HaltGroup(id); }
    void stopAllEffects() override { Mix_HaltChannel(-1); }
    void setEffectsVolume(float volume) override
    {
        Mix_Volume(-1, static_cast<int>(volume * MIX_MAX_VOLUME));
    }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

private:
    std::map<fs::path, Mix_Chunk*> effects;
    Mix_Music* music = nullptr;
};

} // namespace

bool SoundDevice::playEffect(const fs::path& file, int /*id*/, bool /*looped*/)
{
    return hasContent(file);
}

bool SoundDevice::playMusic(const fs::path& file)
{
    return hasContent(file);
}

std::unique_ptr<SoundDevice> nullDevice()
{
    return std::make_unique<SoundDevice>();
}

std::unique_ptr<SoundDevice> openSoundDevice()
{
    routeAlsaMessagesToLog();
    // No format change is allowed: the assets are at this rate, and SDL converts the mix instead.
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0)
        return std::make_unique<MixerDevice>();
    logLine("No sound device (%s); playing silently", SDL_GetError());
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullDevice();
}

} // namespace engine
