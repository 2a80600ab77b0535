/*
 * Drives the real game through a replay Driver and turns what it reports into values a test can
 * compare. launch() installs a callback that appends the driver's events to one list; mark()
 * empties that list and notes the game's time. heard(), reported() and hostRequests() read the
 * same list, so they tell only of what came since the last mark. The helpers that touch the screen
 * or ask for the time go through the driver, so launch() or open() has to come before them.
 */
#include "support/GameTest.h"

#include "app/BuildSettings.h"
#include "engine/effects/Particles.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "screens/GameScreen.h"

#include <set>

// googletest finds PrintTo by the namespace of its argument, so the printers for engine types have
// to stand in engine.
void engine::PrintTo(const Vec2& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

void engine::PrintTo(const Color& color, std::ostream* out)
{
    *out << formatted("rgba(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

namespace test {
namespace {

// A screen that a test leaves at once, such as the splash screen at launch, plays no more of its
// scripts: what is heard after the mark is the new screen's. Its timers run on.
void stopScripts(Node& node)
{
    node.stopAllActions();
    for (const auto& child : node.children())
        stopScripts(*child);
}

} // namespace

void PrintTo(const Heard& heard, std::ostream* out)
{
    *out << formatted("{%.2f, \"%s\"}", heard.time, heard.sound.c_str());
}

GameTest::~GameTest()
{
    // Members die in reverse order, events before game. The driver's callback writes to events, so
    // the driver has to go while that list still exists.
    game.reset();
    // These settings are global; what one test changes would otherwise reach the next.
    game::buildSettings = {};
}

void GameTest::launch(Options options)
{
    // The old driver goes first: its last events are then cleared below, and it is gone before the
    // new one is built over the same stored data.
    game.reset();
    events.clear();
    markTime = 0;
    // The fixture's own folder lasts as long as the test, so a second launch finds what the first
    // one stored.
    if (options.data.empty())
        options.data = data.path;
    // Set before the driver is built, so that events from its start are kept too.
    // allowsMissingAssets is read at each event, so a change after launch still counts.
    options.onEvent = [this](const Event& event) {
        events.push_back(event);
        if (event.topic == Topic::Missing && !allowsMissingAssets)
            ADD_FAILURE() << "missing asset " << event.text;
    };
    game = std::make_unique<Driver>(std::move(options));
}

void GameTest::open(const std::string& screen)
{
    if (!game)
        launch();
    game->waitUntil([] { return !scenes().isChanging(); });
    stopScripts(*scenes().current());
    // After the old screen's scripts are stopped and before the new one is opened, so the list
    // begins with the new screen's set-up.
    mark();
    ASSERT_TRUE(game::ScreenManager::open(screen)) << screen;
    // No frame passes between the mark and this change, so times count from the new screen's
    // start.
    scenes().applyChange();
    game->waitUntil([] { return !scenes().isChanging(); });
}

Vec2 GameTest::at(float x, float y)
{
    // The two axes scale differently: with factors 0.9 across and 0.8 for the minimum, at(100,
    // 100) is (90, 80).
    return {x * currentScreen().scaleFactorX, y * currentScreen().scaleFactorMin};
}

Vec2 GameTest::onScreen(float x, float y)
{
    return currentScreen().onScreen(x, y);
}

double GameTest::waitForInput()
{
    // EXPECT and not ASSERT, which cannot be used in a method that returns a value. After a
    // timeout the time waited is still returned.
    EXPECT_TRUE(game->waitUntil([] { return !scenes().isChanging() && currentScreen().hasInput(); }))
        << "input stays off";
    return sinceMark();
}

void GameTest::slowDrag(Vec2 from, Vec2 to)
{
    game->down(from);
    game->slide(to);
    game->wait(0.3);
    game->lift();
    game->wait(0.5);
}

bool GameTest::reaches(const std::string& screen, double patience)
{
    return game->waitUntil([&] { return game->screen() == screen && !scenes().isChanging(); }, patience);
}

void GameTest::tapOn(const std::string& pictureName)
{
    const Sprite* sprite = game->find(pictureName);
    // Leaves before the null pointer is used below. ASSERT returns from this method only; the
    // caller runs on.
    ASSERT_TRUE(sprite) << pictureName << " is not on show";
    game->tap(spotOf(*sprite));
}

void GameTest::chooseDish(int page)
{
    ASSERT_TRUE(finishScreen(*game) && reaches("LevelSelect"));
    // Page 1 needs no turn, and page 3 taps the arrow twice.
    for (int turned = 1; turned < page; ++turned) {
        tapOn("BT_Scroll_next.png");
        game->wait(1);
    }
    game->tap(onScreen(384, 540));
    // Waits only for the name to change, so the transition may still be running on return.
    ASSERT_TRUE(game->waitUntil([this] { return game->screen() != "LevelSelect"; }));
}

double GameTest::carry(Vec2 from, Vec2 to)
{
    game->down(from);
    // Drops the sounds of picking up and keeps those of the move and the drop.
    mark();
    game->move(to);
    game->lift();
    return waitForInput();
}

std::vector<std::string> GameTest::playUntil(const std::string& screen, bool clumsy)
{
    std::vector<std::string> played;
    while (game->screen() != screen) {
        played.push_back(game->screen());
        // The 31st screen ends the loop, so a game that goes round in circles fails instead of
        // hanging.
        if (played.size() > 30 || !finishScreen(*game, clumsy)) {
            ADD_FAILURE() << "stuck on " << game->screen();
            break;
        }
    }
    return played;
}

int GameTest::countShown(const std::string& prefix) const
{
    return static_cast<int>(std::ranges::count_if(game->visibleSprites(), [&](const Sprite* sprite) {
        return sprite->pictureName().starts_with(prefix);
    }));
}

const Particles* GameTest::burstOn(const Node& node, const std::string& definition)
{
    // Looks at direct children only and returns the first match.
    for (const auto& child : node.children())
        if (const auto* burst = dynamic_cast<const Particles*>(child.get());
            burst && burst->definitionName() == definition)
            return burst;
    return nullptr;
}

Image GameTest::savedPicture() const
{
    return Image::decode(readFile(data.path / game::dishPictureFile)).value_or(Image{});
}

Color GameTest::around(const Image& image, Vec2 point)
{
    int sums[4] = {};
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            const Color pixel = image.at(point + Vec2{static_cast<float>(dx), static_cast<float>(dy)});
            for (int channel = 0; const int value : {pixel.r, pixel.g, pixel.b, pixel.a})
                sums[channel++] += value;
        }
    // The sums are int because 25 values of up to 255 reach 6375. The division rounds down: 1012 /
    // 25 gives 40.
    const auto mean = [&](int channel) { return static_cast<std::uint8_t>(sums[channel] / 25); };
    return {mean(0), mean(1), mean(2), mean(3)};
}

void GameTest::mark()
{
    events.clear();
    markTime = game->now();
}

Sounds GameTest::heard() const
{
    // Which praise is played is left to chance, so they all become one word. The names are
    // compared exactly and must stay spelled as the events report them.
    static const std::set<std::string> praises{"awesome.mp3",           "fabuslous.mp3",    "fantastic.mp3",
                                               "have_so_much_funn.mp3", "impressive.mp3",   "nicework.mp3",
                                               "perfect-04.mp3",        "thank_kindly.mp3", "woderful.mp3"};
    Sounds sounds;
    for (const Event& event : events)
        if (event.topic == Topic::Sound)
            sounds.push_back({event.time - markTime, praises.contains(event.text) ? praise : event.text});
    return sounds;
}

std::vector<double> GameTest::timesOf(const Sounds& sounds, const std::string& sound)
{
    std::vector<double> times;
    for (const Heard& each : sounds)
        if (each.sound == sound)
            times.push_back(each.time);
    return times;
}

std::vector<std::string> GameTest::reported(Topic topic) const
{
    std::vector<std::string> texts;
    for (const Event& event : events)
        if (event.topic == topic)
            texts.push_back(event.text);
    return texts;
}

std::vector<std::string> GameTest::hostRequests() const
{
    auto requests = reported(Topic::Host);
    // A test that wants to see isConnected has to ask reported(Topic::Host) instead.
    std::erase_if(requests, [](const std::string& name) {
        return name == "showAd" || name == "hideAd" || name == "isConnected";
    });
    return requests;
}

std::string sizeName(const TestParamInfo<Vec2>& info)
{
    // Test names may hold no decimal point, hence no decimals: 768 by 1024 gives "768x1024".
    return formatted("%.0fx%.0f", info.param.x, info.param.y);
}

int distance(Color first, Color second)
{
    return std::max({std::abs(first.r - second.r), std::abs(first.g - second.g), std::abs(first.b - second.b),
                     std::abs(first.a - second.a)});
}

} // namespace test
