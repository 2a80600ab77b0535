// Puts one particle system from the baked assets on a backdrop, with no window, and saves the frame
// at given moments. The system can hang from a tool, as the screens hang a stream from its spout, so
// that what is seen is what the game shows when both are turned.

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/effects/Particles.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <map>
#include <sstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* usage = R"(usage: particle-view [OPTION VALUE]... DEFINITION OUT_PREFIX
Saves OUT_PREFIX-SECONDS.png at each moment. Points are visible-area points, y up.
  --assets DIR        the baked assets (default: the executable's)
  --backdrop PICTURE  drawn first, filling the screen (default: table.png)
  --at X,Y            where the system, or the tool that holds it, stands (default: 384,600)
  --turn DEGREES      the system's turn, clockwise (default: 0)
  --scale S[,S]       the system's scale, the same or across and up (default: 1)
  --holder PICTURE    a tool that holds the system as its child
  --holder-turn DEG   the tool's turn, clockwise
  --spout X,Y         where the system stands in the tool's picture
  --z Z               its z within the tool; below 0 is behind it (default: 1)
  --texture PICTURE   in place of the definition's own
  --times T,T...      seconds after the system is shown (default: 0.5,1.5)
)";

// Splits at commas: "0.5,1.5" gives two numbers and an empty text none. stof throws on a piece
// that does not start with a number, and main turns that into exit code 1.
std::vector<float> numbers(std::string_view text)
{
    std::vector<float> found;
    std::istringstream words{std::string(text)};
    for (std::string word; std::getline(words, word, ',');)
        found.push_back(std::stof(word));
    return found;
}

Vec2 point(std::string_view text)
{
    const auto values = numbers(text);
    if (values.size() != 2)
        throw std::invalid_argument("a point is X,Y");
    return {values[0], values[1]};
}

// The command line's choices, laid over the defaults. --assets, --holder and --texture have no
// default, so has() tells whether they were given; reading one that was not makes at() throw.
struct View
{
    std::map<std::string, std::string> options{
        {"--backdrop", "table.png"}, {"--at", "384,600"}, {"--turn", "0"}, {"--scale", "1"},
        {"--holder-turn", "0"},      {"--spout", "0,0"},  {"--z", "1"},    {"--times", "0.5,1.5"}};
    std::string definition;
    std::string prefix;

    const std::string& operator[](const std::string& name) const { return options.at(name); }
    bool has(const std::string& name) const { return options.contains(name); }
};

// Builds the one scene from the View: the backdrop, and over it the particle system, either alone
// or as the child of a tool.
class ViewApplication final : public Application
{
public:
    explicit ViewApplication(const View& view) : view(view) {}

    WindowStyle windowStyle() const override { return {.title = "particle-view"}; }
    void enteredBackground() override {}
    void willEnterForeground() override {}

    void launchFinished() override
    {
        auto* scene = create<Scene>("particle-view");
        auto* backdrop = scene->addChild(create<Sprite>(view["--backdrop"]), visibleSize() / 2);
        // Each axis is scaled by itself, so the picture fills the area even if it is stretched:
        // 1024 by 1024 on an area of 768 by 1024 is scaled by 0.75 and 1.
        backdrop->setScale({visibleSize().x / backdrop->size().x, visibleSize().y / backdrop->size().y});

        auto* system = create<Particles>(view.definition);
        system->setRotation(std::stof(view["--turn"]));
        const auto scale = numbers(view["--scale"]);
        // Two numbers are taken as across and up; otherwise the first serves for both, and at(0)
        // throws when there is none.
        system->setScale(scale.size() == 2 ? Vec2{scale[0], scale[1]} : Vec2{scale.at(0), scale.at(0)});
        if (view.has("--texture"))
            system->setPicture(view["--texture"]);
        if (view.has("--holder")) {
            auto* holder = scene->addChild(create<Sprite>(view["--holder"]), point(view["--at"]));
            holder->setRotation(std::stof(view["--holder-turn"]));
            // The spout is a point in the tool's own space, so the system moves and turns with the
            // tool and adds its own turn to that. --at places the tool in this case.
            holder->addChild(system, point(view["--spout"]), std::stoi(view["--z"]));
        } else {
            scene->addChild(system, point(view["--at"]), 1);
        }
        scenes().replace(scene);
    }

private:
    // Only a reference: the View in main has to outlive the engine that owns this application.
    const View& view;
};

View parse(int argc, char** argv)
{
    View view;
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // The empty message makes main print the usage alone.
        if (argument == "--help")
            throw std::invalid_argument("");
        if (argument.starts_with("--")) {
            if (i + 1 == argc)
                throw std::invalid_argument(argument + " needs a value");
            // The next word is taken whatever it looks like, so "--turn -90" works. An option
            // given twice keeps its last value.
            view.options[argument] = argv[++i];
        } else {
            words.push_back(argument);
        }
    }
    if (words.size() != 2)
        throw std::invalid_argument("give a definition and an output prefix");
    view.definition = words[0];
    view.prefix = words[1];
    return view;
}

} // namespace

int main(int argc, char** argv)
{
    View view;
    try {
        view = parse(argc, argv);
    } catch (const std::exception& error) {
        // The line break is added only when there is a message before the usage.
        std::cerr << error.what() << (*error.what() ? "\n" : "") << usage;
        return 2;
    }

    int missing = 0;
    // Set before the engine is built, so that messages from its start are heard as well. The count
    // stands outside the try block because it is needed after the engine is gone.
    setLogListener([&missing](Topic topic, std::string_view text) {
        if (topic == Topic::Log || topic == Topic::Missing)
            std::cerr << nameOf(topic) << ' ' << text << '\n';
        missing += topic == Topic::Missing;
    });
    // A fixed seed lets runs with the same options make the same random choices.
    seedRandom(1);
    const fs::path writable = fs::temp_directory_path() / "particle-view";
    fs::create_directories(writable);

    try {
        Engine engine(EngineConfig{.assetDirectory = view.has("--assets")
                                                         ? fs::path(view["--assets"])
                                                         : findAssetDirectory("dessert-kitchen"),
                                   .writableDirectory = writable,
                                   .headless = true,
                                   .silent = true},
                      std::make_unique<ViewApplication>(view));
        // The time played so far, carried from one moment to the next. Moments should therefore
        // rise: an earlier one takes no step and saves the current frame again.
        double shown = 0;
        for (const float moment : numbers(view["--times"])) {
            // Half an interval rounds the moment to the nearest frame, so small errors in the sum
            // cannot add or drop one. At 60 frames a second, 0.5 takes 30 steps.
            for (; shown + frameInterval / 2 < moment; shown += frameInterval)
                engine.step(frameInterval);
            std::ostringstream name;
            // The stream writes no trailing zeros: 1.5 ends in "-1.5.png" and 1.0 in "-1.png".
            name << view.prefix << '-' << moment << ".png";
            if (!engine.capture().save(name.str()))
                return 1;
            std::cout << name.str() << '\n';
        }
    } catch (const std::exception& error) {
        std::cerr << "particle-view: " << error.what() << '\n';
        return 1;
    }
    // A missing asset does not stop the pictures from being saved, but the exit code tells of it.
    return missing ? 1 : 0;
}
