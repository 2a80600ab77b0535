// Owns the window, every service and the application, and turns the clock. There is one at a time.
// run() is the real-time loop; step() lets a test or a tool be the clock instead.
#pragma once

#include "engine/core/Application.h"
#include "engine/core/Geometry.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class Input;
struct Image;

inline constexpr double frameInterval = 1.0 / 60;

struct EngineConfig
{
    Vec2 visibleSize{768, 1024};
    std::filesystem::path assetDirectory;
    std::filesystem::path writableDirectory;
    bool headless = false; // no window, and nothing opens outside the program
    bool silent = false;   // no sound device is asked for
};

// Reads "768x1024". Nothing unless both sides are from 16 to 4096.
std::optional<Vec2> parseSize(std::string_view text);

class Engine
{
public:
    // Launches the application. Throws std::runtime_error when there is nothing to draw on.
    Engine(const EngineConfig& config, std::unique_ptr<Application> application);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void run();

    // One frame without its drawing: posted tasks, web replies, input, actions, the scene change.
    void step(double seconds);
    void draw();
    // Draws the frame into a picture of the visible size instead of the window.
    Image capture();

    Input& input();
    void enterBackground();
    void enterForeground();
    bool hasQuit() const;

    struct Parts;

private:
    void handleWindowEvents(double patience);

    std::unique_ptr<Parts> parts;
};

} // namespace engine
