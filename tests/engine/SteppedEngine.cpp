/*
 * Runs a headless, silent engine on two temporary folders and moves it on only when a test asks.
 * The constructor launches the engine and puts an empty scene in place; from then on each input
 * helper hands its events to the engine and steps a frame after each one, so their effects can be
 * checked as soon as the call returns. Log messages are gathered by topic throughout, for tests to
 * read back.
 */
#include "SteppedEngine.h"

#include "engine/core/Services.h"
#include "engine/render/Painter.h"

namespace test {
namespace {

class BareApplication final : public Application
{
public:
    WindowStyle windowStyle() const override { return {.title = "engine tests"}; }
    void launchFinished() override {}
    void enteredBackground() override {}
    void willEnterForeground() override {}
};

std::string pointText(Vec2 point)
{
    return formatted("%g %g", point.x, point.y);
}

} // namespace

void Swatch::paintContent(Painter& painter, const Transform& world) const
{
    painter.quads(nullptr, quadOf({{}, size()}, world, color.faded(opacity())));
}

void Listener::onTouch(TouchPhase phase, Vec2 point)
{
    // Indexed by the value of the phase, so the order here must match that of TouchPhase.
    constexpr const char* phases[] = {"began", "moved", "ended"};
    const std::string who = name.empty() ? "" : name + " ";
    heard.push_back(who + phases[static_cast<int>(phase)] + " " + pointText(point));
}

void Listener::onKeyReleased()
{
    heard.push_back(name.empty() ? "back" : name + " back");
}

SteppedEngine::SteppedEngine()
{
    // Set before the engine is built, or messages from its launch would be lost. A missing asset
    // fails the current test but is recorded like the rest.
    setLogListener([this](Topic topic, std::string_view text) {
        reports.emplace_back(topic, text);
        if (topic == Topic::Missing)
            ADD_FAILURE() << "missing asset " << text;
    });
    running.emplace(
        EngineConfig{
            .assetDirectory = assets.path, .writableDirectory = data.path, .headless = true, .silent = true},
        std::make_unique<BareApplication>());
    scene = create<Scene>("first");
    scenes().replace(scene);
    // Brings the scene in without stepping a frame.
    scenes().applyChange();
}

SteppedEngine::~SteppedEngine()
{
    // The engine goes while the listener still stands, so messages from its shutdown have
    // somewhere to go. The listener holds this object and must not outlive it.
    running.reset();
    setLogListener({});
}

void SteppedEngine::frames(int count)
{
    for (int i = 0; i < count; ++i)
        frame();
}

void SteppedEngine::runFor(double seconds)
{
    // Rounds to the nearest frame, as a quotient just under a whole number would otherwise lose
    // one: 0.5 s gives 30 frames.
    frames(static_cast<int>(std::lround(seconds / frameInterval)));
}

void SteppedEngine::settle()
{
    // At most 600 frames, 10 s of game time, so that an endless transition fails instead of
    // hanging the run.
    for (int i = 0; i < 600 && scenes().isChanging(); ++i)
        frame();
    ASSERT_FALSE(scenes().isChanging()) << "the scene change never ends";
}

void SteppedEngine::down(Vec2 point, Input::Finger finger)
{
    running->input().touch(TouchPhase::Began, point, finger);
    frame();
}

void SteppedEngine::move(Vec2 point, Input::Finger finger)
{
    running->input().touch(TouchPhase::Moved, point, finger);
    frame();
}

void SteppedEngine::up(Vec2 point, Input::Finger finger)
{
    running->input().touch(TouchPhase::Ended, point, finger);
    frame();
}

void SteppedEngine::tap(Vec2 point)
{
    down(point);
    up(point);
}

void SteppedEngine::drag(Vec2 from, Vec2 to, int moves)
{
    down(from);
    // Four moves from 0 to 100 pass 25, 50, 75 and 100, six frames with down and up. With no moves
    // the division is never reached.
    for (int i = 1; i <= moves; ++i)
        move(lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    up(to);
}

void SteppedEngine::back()
{
    running->input().releaseBackKey();
    frame();
}

void SteppedEngine::writePicture(const std::string& name, Vec2 size, Color left, Color right)
{
    Image image{.width = static_cast<int>(size.x), .height = static_cast<int>(size.y)};
    // Pixels go in row by row. An odd width gives the middle column to the left colour: of 5
    // columns, 0 to 2 are left.
    for (int row = 0; row < image.height; ++row)
        for (int column = 0; column < image.width; ++column)
            image.pixels.push_back(2 * column < image.width ? left : right);
    ASSERT_TRUE(image.save(assets.path / name)) << name;
}

std::vector<std::string> SteppedEngine::reported(Topic topic) const
{
    std::vector<std::string> texts;
    for (const auto& [kind, text] : reports)
        if (kind == topic)
            texts.push_back(text);
    return texts;
}

} // namespace test
