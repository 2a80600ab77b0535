/*
 * Covers the step in which the cut top is laid on a filled pie, at both screen sizes. The top is
 * first picked up and let go at its rest, which must send it home, and then moved just far enough
 * to count as laid. After that no touch is needed: the praise is heard and the next screen is
 * asked for.
 */
#include "support/GameTest.h"

#include "app/ScreenManager.h"
#include "screens/GameScreen.h"

namespace test {
namespace {

class LayTheTop : public SizedGameTest
{
protected:
    void SetUp() override
    {
        SizedGameTest::SetUp();
        // Slot 2 is left at 0, so only slots 1 and 3 bring pieces: 2 times 12 makes the 24 counted
        // later.
        state.Fruit_Number = {0, 4, 0, 7};
        state.FP_MoldIndex = 5;
        open("FruitPie_Level8_0");
    }

    static Vec2 crustRest() { return at(580, 800); }

    // Beside the middle of the pie, so far that the box round the finger only just touches the circle
    // that the top must reach.
    static Vec2 justOverThePie()
    {
        const auto& screen = currentScreen();
        // With both factors at 1 the finger stands 30 + 20 - 1 = 49 to the side. The 1 taken off
        // keeps it just inside the limit.
        return at(384, 455) + Vec2{30 * screen.scaleFactorMin + 20 * screen.scaleFactorX - 1, 0};
    }
};

TEST_P(LayTheTop, TheCutTopIsLaidOnTheFilledPieAndTheScreenMovesOn)
{
    EXPECT_EQ(countShown("FP_screen4_4_"), 12);
    EXPECT_EQ(countShown("FP_screen4_7_"), 12) << "the slot without a fruit leaves its places empty";
    EXPECT_TRUE(shows("FP_screen7_mold_5_1.png"));
    EXPECT_FALSE(shows("FP_screen7_pie_ani_5.png"));
    EXPECT_NEAR(waitForInput(), 1.3, 0.07);
    EXPECT_THAT(heard(), IsEmpty());

    mark();
    game->tap(crustRest());
    EXPECT_NEAR(waitForInput(), 0.75 + 0.3, 0.07) << "taken and let go without a move, the top goes home";
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}, {0.02, "tool_back_to_place.mp3"}}));

    mark();
    game->down(crustRest());
    game->move(justOverThePie());
    // Input is already locked while the finger is still down: reaching the pie lays the top, not
    // letting go.
    EXPECT_FALSE(currentScreen().hasInput());
    game->lift();
    game->wait(0.15);
    EXPECT_TRUE(shows("FP_screen7_pie_ani_5.png")) << "the raw top lies on the pie";
    EXPECT_FALSE(shows("FP_screen7_mold_5_1.png"));
    EXPECT_EQ(countShown("FP_screen4_"), 24) << "the fruit shows through its holes";

    // Stops at the moment the screen changes, so that sinceMark() below is the time of the change.
    // The limit of 2.2 lies past the latest time accepted, 2.12 + 0.07 = 2.19.
    ASSERT_TRUE(
        game->waitUntil([this] { return sinceMark() > 2.2 || game->screen() != "FruitPie_Level8_0"; }));
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}, {1.12, praise}}));
    // The next screen is looked up by name. Without it the request can be seen only in the log.
    if (std::ranges::count(game::ScreenManager::names(), "FruitPie_Level8")) {
        EXPECT_NEAR(sinceMark(), 2.12, 0.07) << "on by itself";
        EXPECT_TRUE(reaches("FruitPie_Level8"));
    } else {
        EXPECT_THAT(reported(Topic::Log), Contains("There is no screen FruitPie_Level8")) << "asked for";
    }
}

} // namespace

INSTANTIATE_TEST_SUITE_P(, LayTheTop, bothSizes, sizeName);

} // namespace test
