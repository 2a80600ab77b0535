/*
 * Opens the SDL window and turns SDL's events into touches, back key releases and a lasting window
 * state. The constructor sets hints before SDL starts and surface attributes before the window is
 * made, since each is read at that point. After that pollEvents() drains the queue through
 * handle(), which converts positions to the engine's y-up space.
 */
#include "engine/core/Window.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr Input::Finger mouseFinger = -1;

void chooseVideoDriver(bool headless)
{
    if (headless) {
        // Override priority beats a driver named in the environment; the plain hint below gives
        // way to one.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        return;
    }
#ifdef __linux__
    // Left to itself SDL falls back on drawing off screen, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
}

void askForSurface(const WindowStyle& style)
{
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, style.colorBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, style.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, style.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, style.samples);
}

// Leaves room for the title bar.
Vec2 fitOnDesktop(Vec2 size)
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    const Vec2 room = Vec2{desktop.w, desktop.h} * 0.9F;
    // One factor for both sides keeps the shape, and the 1 prevents enlarging. For 768x1024 on a
    // usable 1920x1040, the room is 1728x936 and the factor 0.914, which gives about 702x936.
    return size * std::min({1.0F, room.x / size.x, room.y / size.y});
}

} // namespace

Window::Window(const WindowStyle& style, Vec2 size, bool headless) : visibleSize(size), headless(headless)
{
    chooseVideoDriver(headless);
    // Otherwise SDL would send a mouse event for each touch as well, and a tap would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Nobody would read the quit event that SDL makes of Ctrl-C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(formatted("no display to open a window on (%s)", SDL_GetError()));

    askForSurface(style);
    const Vec2 opening = headless ? size : fitOnDesktop(size);
    const Uint32 flags = SDL_WINDOW_OPENGL | (headless ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    window = SDL_CreateWindow(style.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(opening.x), static_cast<int>(opening.y), flags);
    if (!window) {
        // The reason is copied before the clean-up can change SDL's error text. The destructor
        // does not run after a throw here, so the subsystem is closed by hand.
        const std::string reason = formatted("cannot open a window (%s)", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(reason);
    }
}

Window::~Window()
{
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::State Window::pollEvents(Input& input, double patience)
{
    // SDL's own waiting spins on some drivers.
    if (patience > 0 && !SDL_PollEvent(nullptr))
        SDL_Delay(static_cast<Uint32>(patience * 1000));
    // Closed is final: once it is reached, no later event is read and none can change the state.
    for (SDL_Event event; state != State::Closed && SDL_PollEvent(&event);)
        handle(event, input);
    // Without new events this is still the last known state.
    return state;
}

// The renderer has already mapped the events' coordinates onto the visible area, y down.
void Window::handle(const SDL_Event& event, Input& input)
{
    // Flips y: in a height of 1024, 24 from the top becomes 1000 from the bottom.
    const auto mouseAt = [this](int x, int y) { return Vec2{x, visibleSize.y - static_cast<float>(y)}; };
    // SDL gives fingers as shares of the window: (0.5, 0.25) in 768x1024 becomes (384, 768).
    const auto fingerAt = [&] { return Vec2{event.tfinger.x, 1 - event.tfinger.y} * visibleSize; };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.touch(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                        mouseAt(event.button.x, event.button.y), mouseFinger);
        break;
    case SDL_MOUSEMOTION:
        // Sent with no button held too, so Input gets moves that no Began came before.
        return input.touch(TouchPhase::Moved, mouseAt(event.motion.x, event.motion.y), mouseFinger);
    case SDL_FINGERDOWN:
        // A touch pad's fingers move the mouse and are nowhere on the screen.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            input.touch(TouchPhase::Began, fingerAt(), event.tfinger.fingerId);
        break;
    case SDL_FINGERMOTION:
        // Moves and lifts are not filtered by device, so those of a touch pad arrive without a
        // Began.
        return input.touch(TouchPhase::Moved, fingerAt(), event.tfinger.fingerId);
    case SDL_FINGERUP:
        return input.touch(TouchPhase::Ended, fingerAt(), event.tfinger.fingerId);
    case SDL_KEYUP:
        // Acts on release, because a held key repeats its press.
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            input.releaseBackKey();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            state = State::Minimised;
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                 event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            state = State::Shown;
        break;
    case SDL_QUIT:
        // SDL also sends this when the last window is closed.
        state = State::Closed;
        break;
    default:
        break;
    }
}

void Window::showMessageBox(const std::string& title, const std::string& message)
{
    // Blocks until the box is dismissed, so the main loop stands still meanwhile.
    if (!headless)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), window);
}

void Window::openInBrowser(const std::string& address) const
{
    if (!headless && SDL_OpenURL(address.c_str()) != 0)
        logLine("Cannot open %s: %s", address.c_str(), SDL_GetError());
}

} // namespace engine
