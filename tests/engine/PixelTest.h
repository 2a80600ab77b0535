// A fixture for the engine alone: a headless Engine over a small asset folder that each test fills
// with pictures and files of its own, and read-back pixels. A missing asset fails the test unless
// the test expects it.
#pragma once

#include "support/GameTest.h"

#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Sprite.h"

#include <functional>

namespace engine {

void PrintTo(const Rect& box, std::ostream* out);

} // namespace engine

namespace test {

class PixelTest : public Test
{
protected:
    ~PixelTest() override;

    // The engine, once it is needed; what the folders hold must be written before that.
    Engine& start(Vec2 size = {64, 64}, bool silent = true);
    Engine& engine() { return started ? *started : start(); }
    Scene& scene();

    // Writes a picture of one colour, or one whose pixels are painted by their lower-left place.
    static Image plain(int width, int height, Color color);
    static Image painted(int width, int height, const std::function<Color(int x, int y)>& paint);
    void writeAsset(const std::string& name, const Image& picture);
    void writeAsset(const std::string& name, std::string_view bytes);
    // A sprite of a plain picture, which is written under that name unless it is there.
    Sprite* block(const std::string& name, Vec2 size, Color color);

    // One frame of the clock, then what the screen shows.
    void step(double seconds = frameInterval);
    Image capture();

    // The names reported missing, each time one was.
    std::vector<std::string> missing;
    bool expectsMissing = false;
    std::vector<std::string> logged;
    // Effects and music, as they start.
    std::vector<std::string> heard;

    TemporaryFolder assets;
    TemporaryFolder data;

private:
    std::optional<Engine> started;
};

// A node as it is drawn alone, into a texture of the size given.
Image drawn(const Node& node, Vec2 size);

// How many pixels of a picture are not transparent.
int inkedPixels(const Image& image);

} // namespace test
