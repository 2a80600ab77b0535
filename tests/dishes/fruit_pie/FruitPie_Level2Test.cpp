/*
 * Plays the rolling screen: the table is floured without help, then the pin is moved over the
 * dough until 21 strokes are counted. Strokes are read from the lines the screen logs, and the
 * movement of the dough from the wave grid that holds its picture. Every third stroke brings the
 * next of eight pictures, and the count carries on after the pin is let go.
 */
#include "support/GameTest.h"

#include "engine/effects/WaveGrid.h"
#include "screens/GameScreen.h"

namespace test {
namespace {

class RollOutTheDough : public SizedGameTest
{
protected:
    void SetUp() override
    {
        SizedGameTest::SetUp();
        open("FruitPie_Level2");
    }

    // This screen keeps its share of the screen's height.
    Vec2 pin() const { return onScreen(380, 860); }
    Vec2 dough() const { return onScreen(382, 566); }

    // Takes the pin onto the dough and goes to and fro over it. The mark is just before it touches.
    void roll(double seconds)
    {
        // The pin is taken before the mark, so the times and logged strokes that follow belong to
        // the rolling alone.
        game->down(pin());
        mark();
        game->move(dough());
        rollOn(seconds);
    }

    void rollOn(double seconds)
    {
        // Legs last 0.2 s and the last one is cut to fit: 3.9 s make 19 full legs and one of 0.1
        // s. The tiny margin stops rounding from adding an empty leg, and with 0 seconds no leg
        // runs at all.
        for (int leg = 0; leg * 0.2 < seconds - 1e-6; ++leg)
            game->slide(dough() + onScreen(0, leg % 2 ? 30 : -30), std::min(0.2, seconds - leg * 0.2));
    }

    int logged(std::string_view opening) const
    {
        // Counts the lines that begin with the given text, so the number logged after it does not
        // matter.
        return static_cast<int>(std::ranges::count_if(
            reported(Topic::Log), [opening](const std::string& line) { return line.starts_with(opening); }));
    }
    int strokes() const { return logged("count is"); }

    bool ripples() const
    {
        const Sprite* ball = nullptr;
        // The dough may be at any of its eight stages, so the first picture on show is taken.
        // Without one, or if its parent is not a wave grid, the answer is false.
        for (int picture = 1; picture <= 8 && !ball; ++picture)
            ball = game->find(formatted("FP_screen2_dough_ani%d.png", picture));
        const auto* grid = ball ? dynamic_cast<const WaveGrid*>(ball->parent()) : nullptr;
        return grid && grid->isBusy();
    }
};

TEST_P(RollOutTheDough, TheTableIsFlouredByItselfBeforeThePinComesDown)
{
    game->tap(onScreen(500, 640));
    EXPECT_NEAR(waitForInput(), 5.54, 0.07);
    EXPECT_EQ(heard(), (Sounds{{1.2, "add_powder.mp3"}, {3.2, "FruitPie2.mp3"}}))
        << "a touch while the spoon flours the table does nothing";
    EXPECT_THAT(hostRequests(), Contains("loadChartboost"));
    EXPECT_TRUE(shows("FP_screen2_table_floor.png"));
    EXPECT_FALSE(shows("FP_screen2_spoon.png")) << "the spoon has gone";
    EXPECT_TRUE(shows("FP_screen2_dough_ani1.png"));
    EXPECT_TRUE(shows("Indication_Hand.png"));
}

TEST_P(RollOutTheDough, EveryThirdStrokeFlattensTheDoughAndTheTwentyFirstFinishesIt)
{
    waitForInput();
    game->down(pin());
    mark();
    game->slide(onScreen(700, 960), 0.5);
    EXPECT_EQ(strokes(), 0) << "beside the dough the pin only moves";
    EXPECT_EQ(logged("Move: "), 0) << "the finger is logged where it lifts, not on its way";
    EXPECT_TRUE(shows("Indication_Hand.png")) << "the hand waits over the dough";
    game->lift();
    EXPECT_EQ(logged("temploc loc: "), 1);
    waitForInput();

    roll(0);
    EXPECT_EQ(strokes(), 1) << "the first touch of the dough is a stroke";
    EXPECT_TRUE(ripples());
    EXPECT_FALSE(shows("Indication_Hand.png"));
    game->wait(1);
    EXPECT_EQ(strokes(), 1) << "a pin held still rolls nothing";
    // The pin has rested for a second, so a stroke counts at once and then every half second:
    // eight in 3.9 s, nine with the first touch. Nine strokes are three changes of picture, from 1
    // to 4.
    rollOn(3.9);
    game->lift();
    EXPECT_EQ(strokes(), 9) << "at most one stroke in half a second";
    EXPECT_EQ(heard(), (Sounds{{0, "roll_dough.mp3"}, {2.5, "roll_dough.mp3"}}))
        << "the rolling is heard at most every 2.5 s";
    EXPECT_TRUE(shows("FP_screen2_dough_ani4.png"));
    EXPECT_FALSE(ripples()) << "let go, the dough lies still";
    mark();
    EXPECT_NEAR(waitForInput(), 0.8, 0.07) << "the pin goes back and is pointed at";
    EXPECT_TRUE(shows("FP_screen2_dough_ani4.png")) << "the dough stays as it was";

    // Strokes 10 to 21 fall at 0, 0.5 and so on up to 5.5 s, and the burst follows 0.2 s after the
    // last.
    roll(6);
    game->wait(2.5);
    EXPECT_EQ(strokes(), 12) << "the count goes on, and ends at 21";
    const Sounds end = heard();
    ASSERT_GE(end.size(), 3U);
    // Read from the end of the list, because the rolling sounds come first. The last three are the
    // burst, the praise and the burst that comes with Next.
    const Heard& burst = end[end.size() - 3];
    EXPECT_NEAR(burst.time, 5.5 + 0.2, 0.07);
    EXPECT_EQ(burst.sound, "particle.mp3");
    EXPECT_EQ(end[end.size() - 2], (Heard{burst.time, praise}));
    EXPECT_EQ(end.back(), (Heard{burst.time + 2.2, "particle.mp3"})) << "Next shows once the pin has gone";
    EXPECT_TRUE(currentScreen().hasInput());
    EXPECT_TRUE(shows("FP_screen2_dough_ani8.png"));
    EXPECT_FALSE(ripples()) << "the sheet lies flat";
    EXPECT_FALSE(shows("FP_screen2_table_floor.png"));
    EXPECT_FALSE(shows("FP_screen2_roller.png") || shows("FP_screen2_roller1.png"));
    game->lift();

    mark();
    tapOn("BT_Level_Next.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_TRUE(reaches("FruitPie_Level3", 1));
}

INSTANTIATE_TEST_SUITE_P(, RollOutTheDough, bothSizes, sizeName);

} // namespace
} // namespace test
