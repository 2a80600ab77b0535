// The whole game with no window, on a clock that steps by 1/60 s only when told to. Its host records
// requests and answers none. replay, the tests and the benchmarks all play through this.
#pragma once

#include "app/Host.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"

#include <cstdint>
#include <span>

namespace replay {

using engine::Topic;
using engine::Vec2;

struct Event
{
    double time = 0;
    Topic topic = Topic::Log;
    std::string text;
};

struct Options
{
    Vec2 size{768, 1024};
    std::filesystem::path data;   // a fresh temporary folder when empty
    std::filesystem::path assets; // the executable's own when empty
    std::uint32_t seed = 1;
    std::string service;    // the host is online exactly when this is set
    bool withSound = false; // through a real device, and so at real speed
    std::function<void(const Event&)> onEvent;
    // Sees each request to the recording host with its arguments, which the log leaves out.
    std::function<void(std::string_view method, std::span<const std::string> arguments)> onRequest;
    // Another host in place of the recording one.
    std::function<std::unique_ptr<game::Host>()> makeHost;
};

using engine::TemporaryFolder;

class Driver
{
public:
    // Launches the game.
    explicit Driver(Options options);
    ~Driver();

    engine::Engine& engine() { return *running; }
    // Game seconds since launch.
    double now() const;
    // The class of the screen that runs or is coming in.
    const std::string& screen() const;

    void frame();
    // Wall seconds that the last frame's step took, without drawing and without the driver's own work.
    double lastStepSeconds() const { return stepSeconds; }
    void wait(double seconds);
    // Runs frames until the condition holds. False when it still does not after `patience` game seconds.
    bool waitUntil(const std::function<bool()>& condition, double patience = 60);
    // Runs after every frame.
    std::function<void()> afterFrame;

    // Each of these is followed by one frame. Points are in the visible area, y up.
    void down(Vec2 point);
    void move(Vec2 point);
    void up(Vec2 point);
    void back();

    void tap(Vec2 point);
    // With the finger down, slides it there evenly.
    void slide(Vec2 to, double seconds = 0.3);
    void drag(Vec2 from, Vec2 to, double seconds = 0.3);
    // With the finger down, circles round a point twice a second.
    void circle(Vec2 centre, Vec2 radii, double seconds);
    // Lifts the finger where it is.
    void lift() { up(finger); }

    bool shot(const std::filesystem::path& file);

    // What a player can see of the running screen: shown, not transparent, and within the visible area.
    // In the order of the scene graph.
    std::vector<engine::Sprite*> visibleSprites() const;
    // The last of them with this picture, or null.
    engine::Sprite* find(std::string_view pictureName) const;

private:
    Options options;
    std::optional<TemporaryFolder> temporaryData;
    std::optional<engine::Engine> running;
    Vec2 finger;
    double stepSeconds = 0;
};

// Where a node's middle is in the visible area.
Vec2 spotOf(const engine::Node& node);

} // namespace replay
