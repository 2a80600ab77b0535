/*
 * Checks that a single tap turns the baked pie out of its tin onto a plate, and that the screen
 * then moves on by itself. Touches beside the pie must do nothing, and so must a second tap once
 * the first has locked input. The times run from one mark set before all the taps, at both screen
 * sizes.
 */
#include "support/GameTest.h"

#include "screens/GameScreen.h"

namespace test {
namespace {

class UnmouldThePie : public SizedGameTest
{
protected:
    void SetUp() override
    {
        SizedGameTest::SetUp();
        // Fruit 4 fills two slots, hence 24 of its pieces against 12 of fruit 7.
        state.Fruit_Number = {0, 4, 4, 7};
        state.FP_MoldIndex = 3;
        open("FruitPie_Level9");
    }

    static Vec2 pie() { return at(391, 548); }
};

TEST_P(UnmouldThePie, OneTapOnThePieTurnsItOutOntoAPlateAndTheScreenMovesOn)
{
    EXPECT_NEAR(waitForInput(), 0.5, 0.05) << "when the fade is over";
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_TRUE(shows("FP_screen7_pie_ani_3_3.png")) << "the chosen cutter's baked top";
    EXPECT_TRUE(shows("FP_screen6_bake_mold_frant.png"));
    EXPECT_EQ(countShown("FP_screen4_4_"), 24);
    EXPECT_EQ(countShown("FP_screen4_7_"), 12);
    EXPECT_FALSE(shows("BT_Level_Next.png"));

    mark();
    game->tap(at(100, 300));
    game->tap(at(391, 200));
    EXPECT_THAT(heard(), IsEmpty()) << "the table and the stand under the pie";

    game->tap(pie());
    EXPECT_FALSE(currentScreen().hasInput());
    EXPECT_TRUE(shows("FP_screen6_bake_pie.png")) << "out of its tin at once";
    EXPECT_FALSE(shows("FP_screen6_bake_mold_frant.png"));
    // Touched again while input is locked: the list of sounds below would hold a second
    // whoo_came.mp3 if this tap counted.
    game->tap(pie());
    // Just past 3.3 s, when the last sounds are due.
    game->wait(3.4);
    EXPECT_EQ(heard(), (Sounds{{0, "whoo_came.mp3"}, {3.3, "particle.mp3"}, {3.3, praise}}));
    const Sprite* plate = game->find("FP_screen9_pie_plate.png");
    ASSERT_TRUE(plate);
    EXPECT_NEAR(spotOf(*plate).x, at(395, 417).x, 1);
    // Measured from the plate rather than from the screen, so the check holds at both sizes.
    const Vec2 onPlate = spotOf(*game->find("FP_screen6_bake_pie.png")) - spotOf(*plate);
    EXPECT_LT(std::abs(onPlate.x), 8);
    EXPECT_LT(std::abs(onPlate.y), 25) << "the pie lies in the middle of the plate";

    EXPECT_TRUE(reaches("FruitPie_Level10"));
    // Read only after the next screen is reached: 5.3 s from the mark.
    EXPECT_NEAR(sinceMark(), 4.8 + 0.5, 0.07);
    EXPECT_FALSE(shows("FP_screen9_pie_remove_stand.png"));
}

INSTANTIATE_TEST_SUITE_P(, UnmouldThePie, bothSizes, sizeName);

} // namespace
} // namespace test
