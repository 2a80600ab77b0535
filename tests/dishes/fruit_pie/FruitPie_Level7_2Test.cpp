#include "support/GameTest.h"

#include "screens/GameScreen.h"

namespace test {
namespace {

class CutTheTop : public SizedGameTest
{
protected:
    void SetUp() override
    {
        SizedGameTest::SetUp();
        state.FP_MoldIndex = 5;
        open("FruitPie_Level7_2");
    }

    static Vec2 onTable(float x, float y)
    {
        const auto& screen = currentScreen();
        return at(x, y) + Vec2{0, (screen.scaleFactorY - screen.scaleFactorMin) * 379};
    }

    static Vec2 cutterRest() { return onTable(580, 800); }

    // Beside the middle of the sheet, so far that the box round the finger is `gap` points from the
    // circle that the cut needs.
    static Vec2 besideTheMiddle(float gap)
    {
        const auto& screen = currentScreen();
        const float reach = 20 * screen.scaleFactorMin + 20 * screen.scaleFactorX;
        return onTable(377, 464) + Vec2{reach + gap, 0};
    }

    // Takes the cutter there in one move, and lets go: the mark is the touch.
    void bringCutter(Vec2 to)
    {
        mark();
        game->down(cutterRest());
        game->move(to);
        game->lift();
    }
};

TEST_P(CutTheTop, TheCutterCutsOnceTheFingerIsOverTheMiddleOfTheSheet)
{
    EXPECT_NEAR(waitForInput(), 1.3, 0.07);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_TRUE(shows("FP_screen7_mold_5.png"));
    EXPECT_TRUE(shows("FP_screen7_mold_dough.png"));
    EXPECT_FALSE(shows("FP_screen7_mold_5_1.png")) << "the top is not cut yet";

    mark();
    game->drag(onTable(377, 464), besideTheMiddle(-10));
    EXPECT_THAT(heard(), IsEmpty()) << "a touch beside the cutter takes nothing";

    // The cutter itself lies over the middle, but the finger is a point too far from it.
    bringCutter(besideTheMiddle(1));
    EXPECT_NEAR(waitForInput(), 0.75 + 0.3, 0.07) << "the cutter goes back";
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}, {0.03, "tool_back_to_place.mp3"}}));
    EXPECT_EQ(spotOf(*game->find("FP_screen7_mold_5.png")), cutterRest());

    bringCutter(besideTheMiddle(-1));
    EXPECT_FALSE(currentScreen().hasInput());
    game->wait(2.1 - sinceMark());
    EXPECT_TRUE(shows("FP_screen7_mold_5_1.png"));
    EXPECT_TRUE(shows("FP_screen7_mold_cut_dough2.png"));
    game->wait(3.1 - sinceMark());
    EXPECT_FALSE(shows("FP_screen7_mold_cut_dough2.png")) << "the rest of the sheet has faded";
    EXPECT_FALSE(shows("FP_screen7_mold_5.png")) << "the cutter has gone";
    EXPECT_TRUE(shows("FP_screen7_mold_5_1.png"));

    ASSERT_TRUE(game->waitUntil([this] { return game->screen() != "FruitPie_Level7_2"; }));
    EXPECT_NEAR(sinceMark(), 4.02, 0.07) << "on by itself";
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}, {1.27, "piecePlaced.mp3"}}));
    EXPECT_TRUE(reaches("FruitPie_Level8_0"));
}

} // namespace

INSTANTIATE_TEST_SUITE_P(, CutTheTop, bothSizes, sizeName);

} // namespace test
