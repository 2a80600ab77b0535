/*
 * Plays the apple cutting screen by touch, from the opening voice to the next screen. Taps on the
 * fruit go through stroke, which restarts the clock that sound times are read against, and
 * sliceAndDice is the stretch that runs twice, once for each twelve pieces.
 */
#include "support/GameTest.h"

namespace test {
namespace {

class PeelAndSlice : public SizedGameTest
{
protected:
    // Taps a blade and returns how long it is until the next can be tapped.
    double stroke(float x, float y)
    {
        mark();
        game->tap(at(x, y));
        return waitForInput();
    }

    void sliceAndDice()
    {
        EXPECT_NEAR(stroke(530, 460), 2.3, 0.07);
        EXPECT_NEAR(stroke(460, 460), 3.5, 0.07);
        // Holds the second stroke's sounds alone, since each stroke marks afresh.
        EXPECT_EQ(
            heard(),
            (Sounds{{0, "tool_pick_up.mp3"}, {0.3, "knife_cut.mp3"}, {2.5, "particle.mp3"}, {2.5, praise}}));
        for (const float x : {530, 475, 420})
            stroke(x, 450);
        EXPECT_TRUE(shows("AF_screen1_apple_cut_29.png"));
    }
};

TEST_P(PeelAndSlice, TwoApplesEndUpDicedOnThePlate)
{
    open("Apple_Roll_Level1");
    game->wait(1);
    game->tap(at(560, 460));
    EXPECT_NEAR(waitForInput(), 2.92, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0.7, "Apple_Roll1.mp3"}})) << "a tap during the voice does nothing";

    // The same spot as the ignored tap, so it was the voice and not the place that kept the first
    // from cutting.
    EXPECT_NEAR(stroke(560, 460), 3.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}, {0.3, "knife_cut.mp3"}}));
    EXPECT_FALSE(audio().isLooping());
    for (const float x : {520, 470, 420, 380})
        stroke(x, 460);
    EXPECT_TRUE(shows("AF_screen1_apple_cut_11.png"));

    EXPECT_NEAR(stroke(480, 460), 3.0, 0.07);
    EXPECT_NEAR(stroke(400, 468), 1.5, 0.07) << "the half is turned";
    sliceAndDice();

    game->drag(at(460, 468), at(640, 200));
    EXPECT_TRUE(shows("AF_screen1_apple_cut_29.png")) << "a miss puts the slices back";
    EXPECT_TRUE(shows("Indication_Hand.png"));
    game->drag(at(460, 468), at(128, 641));
    waitForInput();
    EXPECT_EQ(countShown("AF_screen2_apple_pices"), 12);

    sliceAndDice();
    game->drag(at(460, 468), at(128, 641));
    // Marked after the drag, so the times run from the drop: one burst at 0.3 s and another at 2.8
    // s, as touch comes back.
    mark();
    EXPECT_NEAR(waitForInput(), 2.8, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0.3, "particle.mp3"}, {0.3, praise}, {2.8, "particle.mp3"}, {2.8, praise}}));
    EXPECT_EQ(countShown("AF_screen2_apple_pices"), 24);

    tapOn("BT_Level_Next.png");
    EXPECT_TRUE(reaches("Apple_Roll_Level2"));
}

INSTANTIATE_TEST_SUITE_P(, PeelAndSlice, bothSizes, sizeName);

} // namespace
} // namespace test
