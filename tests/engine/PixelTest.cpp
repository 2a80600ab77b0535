/*
 * Runs an engine without a window over the test's own folders and sorts what it reports into lists
 * by topic. The engine starts when it is first needed, so assets are written first, then frames
 * are stepped and pixels read back. A node can also be drawn alone into a texture, apart from the
 * screen.
 */
#include "PixelTest.h"

#include "engine/core/Services.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/Files.h"

// Lives in the namespace of Rect, where GoogleTest finds it by argument lookup when it prints a
// failed comparison.
void engine::PrintTo(const Rect& box, std::ostream* out)
{
    *out << '[';
    PrintTo(box.min, out);
    *out << " to ";
    PrintTo(box.max, out);
    *out << ']';
}

namespace test {
namespace {

class EmptyApplication final : public Application
{
    WindowStyle windowStyle() const override { return {"engine test"}; }
    void launchFinished() override { scenes().replace(create<Scene>("empty")); }
    void enteredBackground() override {}
    void willEnterForeground() override {}
};

} // namespace

PixelTest::~PixelTest()
{
    // The engine ends while the listener and the lists it writes to are still there; then the
    // listener goes, because it holds a pointer to this fixture.
    started.reset();
    setLogListener({});
}

Engine& PixelTest::start(Vec2 size, bool silent)
{
    // A test may call start() again, and the old engine has to be gone before the next one is
    // made.
    started.reset();
    // Set before the engine is made, so that what it reports while launching is caught too.
    setLogListener([this](Topic topic, std::string_view text) {
        if (topic == Topic::Log)
            logged.emplace_back(text);
        if (topic == Topic::Sound || topic == Topic::Music)
            heard.emplace_back(text);
        if (topic != Topic::Missing)
            return;
        missing.emplace_back(text);
        if (!expectsMissing)
            ADD_FAILURE() << "missing asset " << text;
    });
    return started.emplace(EngineConfig{.visibleSize = size,
                                        .assetDirectory = assets.path,
                                        .writableDirectory = data.path,
                                        .headless = true,
                                        .silent = silent},
                           std::make_unique<EmptyApplication>());
}

Scene& PixelTest::scene()
{
    engine();
    return *scenes().current();
}

Image PixelTest::plain(int width, int height, Color color)
{
    // The cast comes before the product, which is then worked out in size_t and not in int.
    return {width, height, std::vector<Color>(static_cast<std::size_t>(width) * height, color)};
}

Image PixelTest::painted(int width, int height, const std::function<Color(int x, int y)>& paint)
{
    Image image{width, height, {}};
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            image.pixels.push_back(paint(x, height - 1 - row));
    return image;
}

void PixelTest::writeAsset(const std::string& name, const Image& picture)
{
    ASSERT_TRUE(picture.save(assets.path / name)) << name;
}

void PixelTest::writeAsset(const std::string& name, std::string_view bytes)
{
    ASSERT_TRUE(writeFile(assets.path / name, bytes)) << name;
}

Sprite* PixelTest::block(const std::string& name, Vec2 size, Color color)
{
    // A file already there is kept, whatever size and colour are asked for now. The picture is
    // written before engine() may start the engine.
    if (!std::filesystem::exists(assets.path / name))
        writeAsset(name, plain(static_cast<int>(size.x), static_cast<int>(size.y), color));
    engine();
    return create<Sprite>(name);
}

void PixelTest::step(double seconds)
{
    engine().step(seconds);
}

Image PixelTest::capture()
{
    return engine().capture();
}

Image drawn(const Node& node, Vec2 size)
{
    const auto canvas = create<RenderTexture>(size);
    canvas->draw({&node});
    return canvas->pixels();
}

int inkedPixels(const Image& image)
{
    return static_cast<int>(std::ranges::count_if(image.pixels, [](Color pixel) { return pixel.a != 0; }));
}

} // namespace test
