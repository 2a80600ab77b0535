/*
 * Runs the ScreenManager operations listed in one table, whose rows say which screen should open,
 * with which transition and for how long. The first test leaves the same kitchen by every row,
 * counts the frames until the change is over and, for a fade or a move-in, samples pixels of the
 * halfway picture. A row whose screen the game lacks is skipped, but a screen the game knows must
 * have a row. The last tests hold a weak pointer to a texture to see which changes let it go.
 */
#include "support/GameTest.h"

#include "app/ScreenManager.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scenes.h"

namespace test {
namespace {

using game::ScreenManager;
using Kind = Transition::Kind;

struct Change
{
    const char* operation;
    void (*go)();
    const char* screen;
    Kind kind;
    double seconds;
    // Whether the operation itself must set indexScene to PastSplash before any frame runs. The
    // dishes are the common case, so just the rows around them spell it out.
    bool isDishStep = true;
};

constexpr bool aroundTheDishes = false;

// clang-format off
const Change everyChange[] = {
    {"onSplash",               ScreenManager::onSplash,               "Splash",               Kind::Cut,           0,   aroundTheDishes},
    {"onLevelSelect",          ScreenManager::onLevelSelect,          "LevelSelect",          Kind::MoveInFromTop, 0.5, aroundTheDishes},
    {"onLastScreen",           ScreenManager::onLastScreen,           "LastScreen",           Kind::Fade,          0.5, aroundTheDishes},
    {"restart",                ScreenManager::restart,                "Apple_Roll_Level1",    Kind::Cut,           0,   aroundTheDishes},

    {"onFruitPie_Level1",      ScreenManager::onFruitPie_Level1,      "FruitPie_Level1",      Kind::Cut,           0},
    {"onFruitPie_Level2",      ScreenManager::onFruitPie_Level2,      "FruitPie_Level2",      Kind::Cut,           0},
    {"onFruitPie_Level3",      ScreenManager::onFruitPie_Level3,      "FruitPie_Level3",      Kind::Cut,           0},
    {"onFruitPie_Level4",      ScreenManager::onFruitPie_Level4,      "FruitPie_Level4",      Kind::Cut,           0},
    {"onFruitPie_Level5",      ScreenManager::onFruitPie_Level5,      "FruitPie_Level5",      Kind::Cut,           0},
    {"onFruitPie_Level6",      ScreenManager::onFruitPie_Level6,      "FruitPie_Level6",      Kind::Fade,          0.5},
    {"onFruitPie_Level7_1",    ScreenManager::onFruitPie_Level7_1,    "FruitPie_Level7_1",    Kind::Fade,          0.5},
    {"onFruitPie_Level7_2",    ScreenManager::onFruitPie_Level7_2,    "FruitPie_Level7_2",    Kind::Fade,          0.5},
    {"onFruitPie_Level8_0",    ScreenManager::onFruitPie_Level8_0,    "FruitPie_Level8_0",    Kind::Fade,          0.5},
    {"onFruitPie_Level8",      ScreenManager::onFruitPie_Level8,      "FruitPie_Level8",      Kind::Fade,          0.5},
    {"onFruitPie_Level9",      ScreenManager::onFruitPie_Level9,      "FruitPie_Level9",      Kind::Fade,          0.5},
    {"onFruitPie_Level10",     ScreenManager::onFruitPie_Level10,     "FruitPie_Level10",     Kind::Fade,          0.5},

    {"onApple_Roll_Level1",    ScreenManager::onApple_Roll_Level1,    "Apple_Roll_Level1",    Kind::Fade,          0.2},
    {"onApple_Roll_Level2",    ScreenManager::onApple_Roll_Level2,    "Apple_Roll_Level2",    Kind::Fade,          0.2},
    {"onApple_Roll_Level3",    ScreenManager::onApple_Roll_Level3,    "Apple_Roll_Level3",    Kind::Fade,          0.2},
    {"onApple_Roll_Level3_1",  ScreenManager::onApple_Roll_Level3_1,  "Apple_Roll_Level3_1",  Kind::Fade,          0.2},
    {"onApple_Roll_Level4",    ScreenManager::onApple_Roll_Level4,    "Apple_Roll_Level4",    Kind::Fade,          0.5},
    {"onApple_Roll_Level5",    ScreenManager::onApple_Roll_Level5,    "Apple_Roll_Level5",    Kind::Fade,          0.5},
    {"onApple_Roll_Level6",    ScreenManager::onApple_Roll_Level6,    "Apple_Roll_Level6",    Kind::Fade,          0.5},

    {"onBread_Pudding_Level1", ScreenManager::onBread_Pudding_Level1, "Bread_Pudding_Level1", Kind::Fade,          0.5},
    {"onBread_Pudding_Level2", ScreenManager::onBread_Pudding_Level2, "Bread_Pudding_Level2", Kind::Fade,          0.5},
    {"onBread_Pudding_Level3", ScreenManager::onBread_Pudding_Level3, "Bread_Pudding_Level3", Kind::Fade,          0.2},
    {"onBread_Pudding_Level4", ScreenManager::onBread_Pudding_Level4, "Bread_Pudding_Level4", Kind::Fade,          0.2},
    {"onBread_Pudding_Level5", ScreenManager::onBread_Pudding_Level5, "Bread_Pudding_Level5", Kind::Fade,          0.2},
    {"onBread_Pudding_Level6", ScreenManager::onBread_Pudding_Level6, "Bread_Pudding_Level6", Kind::Fade,          0.2},
    {"onBread_Pudding_Level7", ScreenManager::onBread_Pudding_Level7, "Bread_Pudding_Level7", Kind::Fade,          0.2},
};
// clang-format on

bool exists(const std::string& screen)
{
    return std::ranges::count(ScreenManager::names(), screen) > 0;
}

void PrintTo(const Change& change, std::ostream* out)
{
    *out << change.operation;
}

// Named by operation and not by screen, since restart and onApple_Roll_Level1 both open
// Apple_Roll_Level1 and test names must be unique.
std::string operationName(const TestParamInfo<Change>& info)
{
    return info.param.operation;
}

// Points along a row of the visible area, this high above its foot.
std::vector<Vec2> row(float height)
{
    std::vector<Vec2> points;
    // Starts half a step in: for a width of 768 this gives 16 points, from 24 to 744.
    for (float x = 24; x < visibleSize().x; x += 48)
        points.push_back({x, height});
    return points;
}

class EveryChange : public GameTest, public WithParamInterface<Change>
{
};

// Leaves a kitchen, whose picture fills the screen, so that the transition shows.
TEST_P(EveryChange, HasItsTransition)
{
    const Change& change = GetParam();
    if (!exists(change.screen))
        GTEST_SKIP() << change.screen << " is not in the game yet";
    open("Apple_Roll_Level1");
    game->wait(1);
    // Taken after a second of rest, because the halfway picture may be compared with it and
    // anything still moving would count as a difference.
    const Image before = game->engine().capture();
    const Scene* leaving = scenes().current();
    // A value other than PastSplash, so that the check after go() can only pass if the operation
    // has set it.
    state.indexScene = game::OnSplash;
    mark();

    change.go();
    if (change.isDishStep) {
        EXPECT_EQ(state.indexScene, game::PastSplash) << "before the screen's set-up";
    }
    // At 60 frames a second 0.5 s gives 30 frames and 0.2 s gives 12; rounding keeps a product
    // just below a whole number from losing a frame. A cut is 0 s long but still needs one frame
    // to take effect.
    const int frames = std::max(1, static_cast<int>(std::lround(change.seconds * 60)));
    std::optional<Image> halfway;
    int taken = 0;
    // A screen that moves on by itself at once asks for its successor while it comes in.
    while (scenes().isChanging() && reported(Topic::Screen).size() < 2 && taken < 100) {
        game->frame();
        // Frame 15 of 30, or 6 of 12. For a cut frames / 2 is 0, which taken never equals here, so
        // halfway stays empty.
        if (++taken == frames / 2)
            halfway = game->engine().capture();
    }
    // Equality catches both ends: a change that hangs stops at 100 frames, and a successor that
    // starts early ends the loop too soon.
    EXPECT_EQ(taken, frames);
    // Only a screen that moves on by itself has its successor start, and no sooner than the transition's end.
    const auto started = reported(Topic::Screen);
    ASSERT_THAT(started, SizeIs(Le(2)));
    EXPECT_EQ(started.front(), change.screen);
    // After restart the screen has the same name as before; the pointer shows that a new scene
    // took its place.
    EXPECT_NE(scenes().current(), leaving);

    if (change.kind == Kind::Fade) {
        ASSERT_TRUE(halfway);
        for (const float height : {20.0F, visibleSize().y / 2, visibleSize().y - 20})
            for (const Vec2 point : row(height))
                EXPECT_LE(distance(halfway->at(point), black), 8) << "black halfway, at " << point.y;
    }
    if (change.kind == Kind::MoveInFromTop) {
        ASSERT_TRUE(halfway);
        int newAtTop = 0;
        // Above the foot, where the old screen's house banner may wake up for the new screen.
        for (const Vec2 point : row(180))
            EXPECT_LE(distance(halfway->at(point), before.at(point)), 8) << "the old screen stays below";
        for (const Vec2 point : row(visibleSize().y - 20))
            newAtTop += distance(halfway->at(point), before.at(point)) > 8;
        EXPECT_GT(newAtTop, 0) << "the new screen comes in at the top";
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryChange, ValuesIn(everyChange), operationName);

TEST(ScreenHub, KnowsEachScreenByItsClass)
{
    const auto names = ScreenManager::names();
    EXPECT_THAT(names, IsSupersetOf({"Splash", "LevelSelect", "LastScreen", "Apple_Roll_Level1"}));
    // Checks this direction only: a screen cannot be added without a row, while a row without its
    // screen is skipped above.
    for (const std::string_view name : names)
        EXPECT_TRUE(std::ranges::count(everyChange, name, &Change::screen)) << name << " has no row here";
    EXPECT_FALSE(ScreenManager::open("Apple_Roll_Level9"));
}

// The screens around the dishes keep what they do not use, since the player is soon back in a kitchen.
class KeptTextures : public GameTest, public WithParamInterface<Change>
{
protected:
    // A picture that only the apple roll's first screen shows.
    std::weak_ptr<Texture> peeler()
    {
        // Asked before get(), so that it tells what the screen has loaded and not what get() may
        // have added. The weak pointer keeps nothing alive, so expired() turns true once the last
        // owner lets go.
        EXPECT_TRUE(textures().holds("AF_screen1_peeler1.png"));
        return textures().get("AF_screen1_peeler1.png");
    }

    void settle()
    {
        // While the change runs the old scene may still hold the picture itself; only afterwards
        // does its survival say something of the cache.
        game->waitUntil([] { return !scenes().isChanging(); });
        game->wait(0.5);
    }
};

TEST_P(KeptTextures, LastUntilTheNextDishStep)
{
    open("Apple_Roll_Level1");
    const auto texture = peeler();
    GetParam().go();
    settle();
    EXPECT_FALSE(texture.expired());
    // No frame runs before the check, so the call itself has to drop the texture, although the
    // screen it opens shows the same picture.
    ScreenManager::onApple_Roll_Level1();
    EXPECT_TRUE(texture.expired());
}

TEST_P(KeptTextures, LastUntilTheSplashScreen)
{
    open("Apple_Roll_Level1");
    const auto texture = peeler();
    GetParam().go();
    settle();
    ScreenManager::onSplash();
    EXPECT_TRUE(texture.expired());
    game->frame();
    EXPECT_EQ(game->screen(), "Splash");
    EXPECT_FALSE(scenes().isChanging()) << "the splash screen cuts in";
}

// Rows 1 and 2 are onLevelSelect and onLastScreen; moving rows at the head of the table changes
// what is tested here.
INSTANTIATE_TEST_SUITE_P(, KeptTextures, Values(everyChange[1], everyChange[2]), operationName);

} // namespace
} // namespace test
