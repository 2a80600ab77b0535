/*
 * Turns asset names into paths for a SoundDevice and reports a name as missing when the device
 * returns false. Effects are numbered from 1 upward, and the ids of looped ones stay in a list
 * until they are stopped.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

Audio::Audio(Files& files, std::unique_ptr<SoundDevice> device) : files(files), device(std::move(device)) {}

Audio::EffectId Audio::start(const std::string& name, bool looped)
{
    report(Topic::Sound, name);
    if (!device->playEffect(files.assetPath(name), ++lastId, looped))
        files.reportMissing(name);
    return lastId;
}

Audio::EffectId Audio::playEffect(const std::string& name)
{
    return start(name, false);
}

Audio::EffectId Audio::loopEffect(const std::string& name)
{
    return loops.emplace_back(start(name, true));
}

void Audio::stopEffect(EffectId id)
{
    device->stopEffect(id);
    std::erase(loops, id);
}

void Audio::stopLoops()
{
    // stopEffect() erases the id it is given, which shortens the list and ends this loop.
    while (!loops.empty())
        stopEffect(loops.back());
}

void Audio::stopAllEffects()
{
    device->stopAllEffects();
    loops.clear();
}

void Audio::setEffectsVolume(float level)
{
    volume = level;
    device->setEffectsVolume(level);
}

void Audio::playMusic(const std::string& name)
{
    report(Topic::Music, name);
    // A failed start leaves the state at Stopped, so pauseMusic() and resumeMusic() then do
    // nothing.
    music = device->playMusic(files.assetPath(name)) ? Music::Playing : Music::Stopped;
    if (music == Music::Stopped)
        files.reportMissing(name);
}

void Audio::pauseMusic()
{
    if (music != Music::Playing)
        return;
    music = Music::Paused;
    device->setMusicPaused(true);
}

void Audio::resumeMusic()
{
    if (music != Music::Paused)
        return;
    music = Music::Playing;
    device->setMusicPaused(false);
}

} // namespace engine
