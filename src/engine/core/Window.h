// The window and what reaches the program through it. A headless one draws with no display and
// opens nothing.
#pragma once

#include "engine/core/Application.h"
#include "engine/core/Geometry.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class Input;

class Window
{
public:
    enum class State
    {
        Shown,
        Minimised,
        Closed,
    };

    // Throws std::runtime_error when there is no display.
    Window(const WindowStyle& style, Vec2 size, bool headless);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands touches and the back key to `input`, waiting up to `patience` seconds for a first event.
    State pollEvents(Input& input, double patience);

    void showMessageBox(const std::string& title, const std::string& message);
    void openInBrowser(const std::string& address) const;

    SDL_Window* handle() const { return window; }
    bool isHeadless() const { return headless; }

private:
    void handle(const SDL_Event& event, Input& input);

    SDL_Window* window = nullptr;
    Vec2 visibleSize;
    bool headless;
    State state = State::Shown;
};

} // namespace engine
