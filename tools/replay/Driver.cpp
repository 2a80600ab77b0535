/*
 * Steps the engine one frame at a time and feeds it touches, so that game time moves only inside
 * frame(). Waits and gestures come down to that method, and each touch leaves its point in finger,
 * where the next slide starts and a lift ends. Launch sets the random seed, the service and the
 * log listener before it builds the engine, so they already hold while the game starts.
 */
#include "replay/Driver.h"

#include "app/BuildSettings.h"
#include "app/GameApplication.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace replay {

using namespace engine;
namespace fs = std::filesystem;

namespace {

class RecordingHost final : public game::Host
{
public:
    explicit RecordingHost(const Options& options) : options(options) {}

    void request(std::string_view method, std::span<const std::string> arguments) override
    {
        // Only loadApp has more than one argument, and ad identifiers are never logged.
        const bool showsArgument = arguments.size() == 1 && !arguments.front().empty();
        report(Topic::Host, std::string(method) + (showsArgument ? " " + arguments.front() : ""));
        if (options.onRequest)
            options.onRequest(method, arguments);
    }

    bool isConnected() override
    {
        report(Topic::Host, "isConnected");
        return !game::buildSettings.promotionServiceUrl.empty();
    }

private:
    const Options& options;
};

int framesIn(double seconds)
{
    // Rounds to the nearest frame, since a quotient such as 0.3 / (1/60) may fall just short of 18
    // and would be cut to 17.
    return static_cast<int>(std::lround(seconds / frameInterval));
}

void collectVisible(Node& node, std::vector<Sprite*>& found)
{
    // A hidden or flattened node hides its whole subtree, while a sprite of zero opacity still has
    // its children searched.
    if (!node.isVisible() || node.scale().x == 0)
        return;
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (sprite && sprite->opacity() > 0 &&
        sprite->toWorld().apply(Rect{{}, sprite->size()}).intersects({{}, visibleSize()}))
        found.push_back(sprite);
    for (const auto& child : node.children())
        collectVisible(*child, found);
}

} // namespace

Driver::Driver(Options given) : options(std::move(given))
{
    // The folder is declared before the engine, so it is destroyed only after the engine is gone.
    if (options.data.empty())
        options.data = temporaryData.emplace().path;
    std::error_code ignored;
    fs::create_directories(options.data, ignored);

    seedRandom(options.seed);
    game::buildSettings.promotionServiceUrl = options.service;
    // Events logged during launch get time 0, as running stays empty until the engine is built.
    setLogListener([this](Topic topic, std::string_view text) {
        if (options.onEvent)
            options.onEvent({now(), topic, std::string(text)});
    });
    running.emplace(
        EngineConfig{.visibleSize = options.size,
                     .assetDirectory =
                         options.assets.empty() ? findAssetDirectory(game::programName) : options.assets,
                     .writableDirectory = options.data,
                     .headless = true,
                     .silent = !options.withSound},
        std::make_unique<game::GameApplication>(options.makeHost ? options.makeHost()
                                                                 : std::make_unique<RecordingHost>(options)));
}

Driver::~Driver()
{
    // The listener holds this, so it has to go before the members do. The engine's own teardown
    // then reports nothing through it.
    setLogListener({});
}

double Driver::now() const
{
    return running ? gameTime() : 0;
}

const std::string& Driver::screen() const
{
    return scenes().current()->name;
}

void Driver::frame()
{
    const auto start = std::chrono::steady_clock::now();
    running->step(frameInterval);
    stepSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (options.withSound)
        std::this_thread::sleep_for(std::chrono::duration<double>(frameInterval));
    if (afterFrame)
        afterFrame();
}

void Driver::wait(double seconds)
{
    for (int i = framesIn(seconds); i > 0; --i)
        frame();
}

bool Driver::waitUntil(const std::function<bool()>& condition, double patience)
{
    // Checks before each frame and once after the last: a patience of 0.1 runs at most 6 frames
    // with 7 checks, and 0 checks once. It must not be negative, as only a count of exactly zero
    // gives up.
    for (int left = framesIn(patience); !condition(); --left) {
        if (left == 0)
            return false;
        frame();
    }
    return true;
}

void Driver::down(Vec2 point)
{
    running->input().touch(TouchPhase::Began, finger = point);
    frame();
}

void Driver::move(Vec2 point)
{
    running->input().touch(TouchPhase::Moved, finger = point);
    frame();
}

void Driver::up(Vec2 point)
{
    running->input().touch(TouchPhase::Ended, finger = point);
    frame();
}

void Driver::back()
{
    running->input().releaseBackKey();
    frame();
}

void Driver::tap(Vec2 point)
{
    down(point);
    lift();
}

void Driver::slide(Vec2 to, double seconds)
{
    const Vec2 from = finger;
    // At least one step, so that even 0 seconds ends on the target. The default 0.3 makes 18
    // moves, the last at the fraction 18/18. The start is copied beforehand because each move
    // changes finger.
    const int steps = std::max(1, framesIn(seconds));
    for (int i = 1; i <= steps; ++i)
        move(lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
}

void Driver::drag(Vec2 from, Vec2 to, double seconds)
{
    down(from);
    slide(to, seconds);
    lift();
}

void Driver::circle(Vec2 centre, Vec2 radii, double seconds)
{
    for (int i = framesIn(seconds); i > 0; --i) {
        // 4 pi a second is two turns, so a turn takes 30 frames of 12 degrees. The angle comes
        // from the clock and not from i, so calls in a row carry on round the same circle.
        const double angle = now() * 4 * pi;
        move(centre + radii * Vec2{std::cos(angle), std::sin(angle)});
    }
}

bool Driver::shot(const fs::path& file)
{
    return running->capture().save(file);
}

std::vector<Sprite*> Driver::visibleSprites() const
{
    std::vector<Sprite*> found;
    collectVisible(*scenes().current(), found);
    return found;
}

Sprite* Driver::find(std::string_view pictureName) const
{
    const auto all = visibleSprites();
    const auto last = std::find_if(all.rbegin(), all.rend(),
                                   [&](const Sprite* each) { return each->pictureName() == pictureName; });
    return last == all.rend() ? nullptr : *last;
}

Vec2 spotOf(const Node& node)
{
    return node.toWorld().apply(node.centre());
}

} // namespace replay
