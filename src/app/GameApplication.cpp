/*
 * Ties the host and the game-wide state to the application's lifetime and handles launch,
 * background and foreground. Launch settles the orientation and the stored defaults before it
 * opens the splash screen, so that screen can already read them.
 */
#include "app/GameApplication.h"

#include "app/AdmobHelper.h"
#include "app/GameState.h"
#include "app/ScreenManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/storage/Settings.h"

namespace game {

using namespace engine;

// Items above this stay unlocked from launch to launch.
constexpr int lastRelockedItem = 35;

void continueMusic()
{
    if (audio().isMusicPlaying())
        audio().resumeMusic();
    else
        audio().playMusic(musicFile);
}

GameApplication::GameApplication(std::unique_ptr<Host> host) : host(std::move(host))
{
    // The parameter of the same name has been moved from by now, so this-> is needed to reach the
    // member.
    AdmobHelper::setHost(this->host.get());
}

GameApplication::~GameApplication()
{
    AdmobHelper::setHost(nullptr);
    // The state holds texture references, which are let go here and not left until static objects
    // are destroyed.
    state = {};
}

WindowStyle GameApplication::windowStyle() const
{
    return {.title = "My Game", .colorBits = 8, .depthBits = 24, .stencilBits = 8, .samples = 0};
}

void GameApplication::launchFinished()
{
    state.isDebug = false;
    // A square area counts as portrait.
    state.deviceOrientation = visibleSize().x > visibleSize().y ? Landscape : Portrait;
    logLine(state.deviceOrientation == Landscape ? "Landscape" : "Portrait");

    // The key turns true once the defaults are stored, so true means that an earlier launch has
    // been here.
    if (!settings().getBool("isFirstTime")) {
        settings().setInt("getPosterTurnIndex", 1);
        settings().setBool(soundKey, true);
        settings().setBool("isFirstTime", true);
    }
    for (int item = 1; item <= lastRelockedItem; ++item)
        settings().setBool(videoUnlockKey(item), false);

    ScreenManager::onSplash();
}

// Effects are never resumed, so there is no point in keeping them paused.
void GameApplication::enteredBackground()
{
    audio().pauseMusic();
    audio().stopAllEffects();
}

void GameApplication::willEnterForeground()
{
    if (settings().getBool(soundKey))
        continueMusic();
    else
        audio().pauseMusic();
}

} // namespace game
