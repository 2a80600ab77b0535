// A bare engine with no game in it, a scene of the test's own and a clock that moves only when told.
// Pictures that a test needs are written into a fresh asset folder; a missing one fails the test.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scenes.h"
#include "replay/Driver.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine {

void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);

} // namespace engine

namespace test {

using namespace engine;

// Fills its box with one colour, for what needs a size and a look but no picture.
class Swatch : public Node
{
public:
    Swatch(Vec2 size, Color color) : color(color) { setSize(size); }

    void paintContent(Painter& painter, const Transform& world) const override;

    Color color;
};

// A layer that writes down every touch and key it hears, as "began 10 20", "moved 10 30", "back".
class Listener : public Layer
{
public:
    explicit Listener(std::vector<std::string>& heard, std::string name = "")
        : heard(heard), name(std::move(name))
    {
    }

    void onTouch(TouchPhase phase, Vec2 point) override;
    void onKeyReleased() override;

    std::vector<std::string>& heard;
    const std::string name;
};

class SteppedEngine : public testing::Test
{
protected:
    SteppedEngine();
    ~SteppedEngine() override;

    // The scene that runs from the start; tests build in it.
    Scene* scene = nullptr;

    Engine& engine() { return *running; }
    void frame(double seconds = frameInterval) { running->step(seconds); }
    void frames(int count);
    // Whole frames of 1/60 s.
    void runFor(double seconds);
    // Frames until the change of scene and its transition are over.
    void settle();

    // Each is followed by one frame, as a finger on the screen would be.
    void down(Vec2 point, Input::Finger finger = 0);
    void move(Vec2 point, Input::Finger finger = 0);
    void up(Vec2 point, Input::Finger finger = 0);
    void tap(Vec2 point);
    // Down, then one move a frame along the way, then up where it ends.
    void drag(Vec2 from, Vec2 to, int moves);
    void back();

    // A picture of one colour, or of two side by side, for sprites and buttons to load.
    void writePicture(const std::string& name, Vec2 size, Color left, Color right);
    void writePicture(const std::string& name, Vec2 size, Color color = white)
    {
        writePicture(name, size, color, color);
    }

    // Draws the frame as the window would show it.
    Image capture() { return running->capture(); }

    // What the engine reported on this topic since launch.
    std::vector<std::string> reported(Topic topic) const;

    replay::TemporaryFolder assets;
    replay::TemporaryFolder data;

private:
    std::vector<std::pair<Topic, std::string>> reports;
    std::optional<Engine> running;
};

} // namespace test
