/*
 * Keeps every service as a member of one Parts object and publishes it through a file-wide
 * pointer, which the free accessor functions dereference; they need a live Engine. Each turn of
 * run() polls the window, steps the game and, outside the background, draws and sleeps until the
 * next frame is due. Other threads reach this state only through the mailbox, which each step
 * empties first.
 */
#include "engine/core/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Window.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

#include <charconv>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

// After a stall the game goes on where it was, instead of skipping an animation.
constexpr double longestFrame = 0.1;
// How often a sleeping game looks for posted tasks.
constexpr double backgroundPatience = 0.25;

// Set once all members of Parts exist, so neither a service's constructor nor windowStyle() can
// use the accessors below.
Engine::Parts* running = nullptr;

// The graphics driver is unloaded with the window, and the leak checker could then no longer tell
// what the driver kept from what we lost. In a checked build nothing loaded is ever unloaded.
void keepLibrariesLoaded()
{
#ifdef __SANITIZE_ADDRESS__
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            // The main program is listed with an empty name and skipped. RTLD_NOLOAD loads nothing
            // new, and RTLD_NODELETE pins what is there.
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

std::mutex mailboxMutex;
std::vector<std::function<void()>> mailbox;

void runPostedTasks()
{
    std::vector<std::function<void()>> tasks;
    {
        const std::scoped_lock lock(mailboxMutex);
        // Tasks run after the lock is released, because a task that posts another would otherwise
        // lock the mutex twice. What it posts waits for the next step.
        tasks.swap(mailbox);
    }
    for (const auto& task : tasks)
        task();
}

} // namespace

// In the order in which they need each other.
struct Engine::Parts
{
    // Members are built in the order of their declaration, so `launched` is still whole when the
    // window asks for its style, and is moved from last. If a member throws, ~Parts does not run
    // and `running` stays null.
    Parts(const EngineConfig& config, std::unique_ptr<Application> launched)
        : files(config.assetDirectory, config.writableDirectory), settings(files),
          window(launched->windowStyle(), config.visibleSize, config.headless),
          renderer(window, config.visibleSize),
          audio(files, config.silent ? nullDevice() : openSoundDevice()), application(std::move(launched))
    {
        keepLibrariesLoaded();
        running = this;
    }

    // Nodes and the application may use any service as they go.
    ~Parts()
    {
        scenes.clear();
        releaseFramePool();
        application.reset();
        // Saved after the scenes and the application are gone, to catch settings they change on
        // their way out.
        settings.save();
        running = nullptr;
    }

    // Destruction goes the other way: the textures go before the renderer, and the renderer before
    // the window.
    Files files;
    Settings settings;
    Window window;
    Renderer renderer;
    TextureCache textures;
    Audio audio;
    HttpClient http;
    Scenes scenes;
    Input input;
    std::unique_ptr<Application> application;

    // The sum of the capped step lengths: a stall of 3 seconds adds 0.1.
    double time = 0;
    bool isInBackground = false;
    bool hasQuit = false;
};

std::optional<Vec2> parseSize(std::string_view text)
{
    const auto side = [](std::string_view digits) {
        int value = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
        // 0 marks a bad side. In "768x1024x2" the second side is "1024x2", whose leftover
        // characters make it 0.
        return error == std::errc{} && end == digits.end() && value >= 16 && value <= 4096 ? value : 0;
    };
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const Vec2 size{side(text.substr(0, cross)), side(text.substr(cross + 1))};
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

Engine::Engine(const EngineConfig& config, std::unique_ptr<Application> application)
    : parts(std::make_unique<Parts>(config, std::move(application)))
{
    parts->application->launchFinished();
    parts->scenes.applyChange();
    parts->settings.save();
}

// Defined here because unique_ptr needs the whole of Parts to delete it.
Engine::~Engine() = default;

void Engine::run()
{
    using Clock = std::chrono::steady_clock;
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameInterval));

    auto previous = Clock::now();
    // When the next frame may start. On time it moves on by one interval, about 16.7 ms; if it has
    // fallen 50 ms behind, it becomes this turn's `now` plus 8.3 ms, so lost frames do not come in
    // a burst.
    auto due = previous;
    while (!parts->hasQuit) {
        handleWindowEvents(parts->isInBackground ? backgroundPatience : 0);
        const auto now = Clock::now();
        step(std::chrono::duration<double>(now - previous).count());
        previous = now;
        // No sleep is needed here, as the wait took place in pollEvents().
        if (parts->isInBackground)
            continue;
        draw();
        // Vsync may be absent or faster than we need. A late frame is not made up for.
        due = std::max(due + interval, now + interval / 2);
        std::this_thread::sleep_until(due);
    }
}

void Engine::handleWindowEvents(double patience)
{
    // The state comes back every turn, changed or not, so the three calls below must act only on a
    // change.
    switch (parts->window.pollEvents(parts->input, patience)) {
    case Window::State::Shown:
        return enterForeground();
    case Window::State::Minimised:
        return enterBackground();
    case Window::State::Closed:
        return quit();
    }
}

void Engine::step(double seconds)
{
    runPostedTasks();
    if (!parts->isInBackground && !parts->hasQuit) {
        parts->scenes.applyChange();
        parts->http.deliverReplies();
        parts->input.dispatch(parts->scenes);
        const double elapsed = std::min(seconds, longestFrame);
        // Moved on before the scenes advance, so that gameTime() already includes this frame for
        // them.
        parts->time += elapsed;
        parts->scenes.advance(elapsed);
        // Takes up a scene change asked for by replies, input or actions, so that draw() shows the
        // new scene. The call above does so for posted tasks.
        parts->scenes.applyChange();
    }
    // A screen built in this frame is ready to draw when it ends.
    parts->textures.finishLoading();
    releaseFramePool();
    parts->settings.save();
}

void Engine::draw()
{
    parts->renderer.clear(black);
    parts->scenes.draw(parts->renderer);
    parts->renderer.present();
}

Image Engine::capture()
{
    const auto frame = parts->renderer.makeTarget(visibleSize());
    // Declared after `frame`, so it is destroyed while its target still exists, and only after the
    // pixels are read.
    const Renderer::Redirect redirect(parts->renderer, *frame);
    parts->renderer.clear(black);
    parts->scenes.draw(parts->renderer);
    return parts->renderer.readPixels();
}

Input& Engine::input()
{
    return parts->input;
}

void Engine::enterBackground()
{
    if (!std::exchange(parts->isInBackground, true))
        parts->application->enteredBackground();
}

void Engine::enterForeground()
{
    if (std::exchange(parts->isInBackground, false))
        parts->application->willEnterForeground();
}

bool Engine::hasQuit() const
{
    return parts->hasQuit;
}

// clang-format off
Audio& audio()           { return running->audio; }
Files& files()           { return running->files; }
HttpClient& http()       { return running->http; }
Renderer& renderer()     { return running->renderer; }
Scenes& scenes()         { return running->scenes; }
Settings& settings()     { return running->settings; }
TextureCache& textures() { return running->textures; }
Vec2 visibleSize()       { return running->renderer.visibleSize(); }
double gameTime()        { return running->time; }
// clang-format on

void showMessageBox(const std::string& title, const std::string& message)
{
    // Logged first, so that a headless run, which shows no box, still leaves a trace.
    logLine("Message box \"%s\": %s", title.c_str(), message.c_str());
    running->window.showMessageBox(title, message);
}

void openUrl(const std::string& address)
{
    if (!isWebAddress(address))
        return;
    logLine("Opening %s", address.c_str());
    running->window.openInBrowser(address);
}

void quit()
{
    // Only sets a flag: the turn under way is finished before run() returns. End is reported once,
    // however often this is called.
    if (!std::exchange(running->hasQuit, true))
        report(Topic::End, "");
}

void postToMainLoop(std::function<void()> task)
{
    const std::scoped_lock lock(mailboxMutex);
    // This does not wake a sleeping loop, so in the background a task can wait about 0.25 seconds.
    mailbox.push_back(std::move(task));
}

} // namespace engine
