// The game as the engine sees it: launch, background and foreground. It owns the host, and the
// game-wide state lives as long as it does.
#pragma once

#include "app/Host.h"
#include "engine/core/Application.h"

#include <memory>

namespace game {

inline constexpr const char* programName = "dessert-kitchen";
inline constexpr const char* musicFile = "BackgroundMusic.mp3";

// Goes on with paused music, or starts it when there is none.
void continueMusic();

class GameApplication final : public engine::Application
{
public:
    explicit GameApplication(std::unique_ptr<Host> host);
    ~GameApplication() override;

    engine::WindowStyle windowStyle() const override;
    void launchFinished() override;
    void enteredBackground() override;
    void willEnterForeground() override;

private:
    std::unique_ptr<Host> host;
};

} // namespace game
