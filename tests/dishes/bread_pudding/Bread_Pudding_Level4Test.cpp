/*
 * Plays the soaking screen: the bread is tipped into the pot, pressed twice with the spoon, and
 * the burner is put out. Progress is read from the pictures of the cubes, whose names change with
 * each stage, and from the time until the next touch counts. Each tool answers only in its turn,
 * so the test also touches things too early or too late and expects silence.
 */
#include "support/GameTest.h"

#include "screens/GameScreen.h"

namespace test {
namespace {

class SoakTheBread : public SizedGameTest
{
protected:
    Vec2 plate() const { return at(630, 455); }
    Vec2 overPot() const { return at(270, 620); }
    Vec2 spoon() const { return at(350, 715); }
    Vec2 knob() const { return at(267, 343); }

    // Returns the time from the tap until the next touch counts. It sets the mark itself, so
    // heard() afterwards holds only what this tap caused.
    double tap(Vec2 point)
    {
        mark();
        game->tap(point);
        return waitForInput();
    }

    // The cubes on show that look so: 0 dry, 1 floating, 2 soaking, 3 soaked.
    int cubesLooking(int look) const
    {
        int count = 0;
        for (const int number : {1, 2, 3, 4, 5, 6}) {
            // Dry cubes have no second number in their picture's name: cube 3 is piece_3.png when
            // dry and piece_3_2.png when soaking. The whole name is compared, so one look is never
            // counted as another, and cubes that share a picture all count.
            const std::string name = look ? formatted("BP_screen2_bread_piece_%d_%d.png", number, look)
                                          : formatted("BP_screen2_bread_piece_%d.png", number);
            count += static_cast<int>(std::ranges::count(game->visibleSprites(), name, &Sprite::pictureName));
        }
        return count;
    }

    // Goes by the start of the name, so cubes of every look are included, in the order in which
    // the sprites are listed.
    std::vector<Vec2> cubeSpots() const
    {
        std::vector<Vec2> spots;
        for (const Sprite* sprite : game->visibleSprites())
            if (sprite->pictureName().starts_with("BP_screen2_bread_piece_"))
                spots.push_back(spotOf(*sprite));
        return spots;
    }
};

TEST_P(SoakTheBread, TheCubesGoIntoTheCustardAndSoakUntilTheBurnerIsPutOut)
{
    open("Bread_Pudding_Level4");
    EXPECT_TRUE(currentScreen().hasInput()) << "the menu works at once";
    EXPECT_TRUE(shows("BP_screen2_stove2.png") || shows("BP_screen2_stove3.png") ||
                shows("BP_screen2_stove4.png"))
        << "the burner is lit";
    game->wait(3);
    // Too early: no pick-up sound may follow, and all twelve cubes stay dry on the plate.
    game->drag(plate(), overPot());
    game->wait(1.5);
    EXPECT_EQ(heard(), (Sounds{{1.7, "Bread_Pudding4.mp3"}})) << "the plate waits for the end of the voice";
    EXPECT_EQ(cubesLooking(0), 12);

    mark();
    game->down(plate());
    game->slide(at(650, 200), 0.2);
    const double letGo = sinceMark();
    game->lift();
    EXPECT_NEAR(waitForInput() - letGo, 0.25 + 0.3, 0.07) << "let go beside the pot, the plate comes back";
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}}));

    // The cubes hop off the tipped plate, and eighteen of them float in the pot.
    EXPECT_NEAR(carry(plate(), overPot()), 9 + 2.2 + 0.3, 0.07);
    Sounds tipped{{0, praise}};
    // Twelve hops half a second apart, the first at 1 s and the last at 1 + 11 * 0.5 = 6.5 s.
    for (int hop = 0; hop < 12; ++hop)
        tipped.push_back({1 + hop * 0.5, "whoo_came.mp3"});
    EXPECT_EQ(heard(), tipped);
    EXPECT_EQ(cubesLooking(0), 0);
    EXPECT_EQ(cubesLooking(1), 18);

    EXPECT_NEAR(tap(spoon()), 2.5, 0.07) << "the spoon is armed again at once";
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}, {0, praise}}));
    EXPECT_EQ(cubesLooking(2), 18);
    mark();
    game->wait(0.1);
    // The second press takes longer than the first, 3.6 s against 2.5, as the spoon leaves after
    // it.
    EXPECT_NEAR(tap(spoon()), 3.3 + 0.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}, {0, praise}}));
    EXPECT_EQ(cubesLooking(3), 18);
    EXPECT_FALSE(shows("FP_screen1_mix_spoon.png")) << "the spoon has gone";

    mark();
    // One tap beside the knob and one where the spoon used to lie.
    game->tap(at(130, 343));
    game->tap(spoon());
    game->wait(0.5);
    EXPECT_EQ(heard(), Sounds{}) << "only the knob answers";
    EXPECT_NEAR(tap(knob()), 2, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}, {2, "particle.mp3"}, {2, praise}}));
    EXPECT_FALSE(shows("BP_screen2_stove2.png") || shows("BP_screen2_stove3.png") ||
                 shows("BP_screen2_stove4.png"))
        << "the flame is out";
    // Compared exactly, so a cube that still drifted even slightly within the half second would
    // fail the test.
    const std::vector<Vec2> stopped = cubeSpots();
    game->wait(0.5);
    EXPECT_EQ(cubeSpots(), stopped) << "the cubes are still";

    mark();
    tapOn("BT_Level_Next.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_TRUE(reaches("Bread_Pudding_Level5"));
}

INSTANTIATE_TEST_SUITE_P(, SoakTheBread, bothSizes, sizeName);

} // namespace
} // namespace test
