/*
 * Plays the egg wash step: milk and two eggs go into the bowl, the spoon stirs them into a wash,
 * and each of three rolls is dipped and then carried to the serving plate. One long test follows
 * the whole chain, because each stage unlocks the next. Along the way it lets things go in the
 * wrong place to check that they return and that nothing already done is lost. Times count from
 * the moment something is let go, or from taking the spoon when stirring.
 */
#include "support/GameTest.h"

#include "app/ScreenManager.h"
#include "screens/GameScreen.h"

namespace test {
namespace {

class DipTheRolls : public SizedGameTest
{
protected:
    Vec2 eggZone() const { return at(226, 610); }
    Vec2 washZone() const { return at(212, 528); }
    Vec2 spoon() const { return at(294, 642); }
    Vec2 dippedRoll() const { return at(216, 522); }
    Vec2 servingZone() const { return at(570, 632); }

    // Takes it, and lets go away from its target: the mark is the moment it is let go.
    double miss(Vec2 from)
    {
        // The point is far from the bowl and the plates, so whatever is held has to go back. The
        // result is how long that takes, 0.8 s for everything tried here.
        game->down(from);
        game->slide(at(700, 150));
        mark();
        game->lift();
        return waitForInput();
    }

    // Stirs in the bowl, and lets go.
    void stir(double seconds)
    {
        game->down(spoon());
        // Marked as the spoon is taken, so the times heard include the 0.1 s it takes to reach the
        // middle of the bowl.
        mark();
        game->slide(at(280, 600), 0.1);
        game->circle(at(280, 600), {30, 20}, seconds);
        game->lift();
    }

    bool plateRollAt(Vec2 point) const
    {
        // A roll counts when its centre is less than one unit from the point, which tells the
        // rolls apart although all share one picture.
        return std::ranges::any_of(game->visibleSprites(), [point](const Sprite* sprite) {
            return sprite->pictureName() == "AF_screen4_plate_breadroll.png" &&
                   (spotOf(*sprite) - point).length() < 1;
        });
    }

    // Serves for a roll that leaves others on the plate. The last one takes longer, since the
    // plate then leaves, and is played out in the test itself.
    void dipAndServe(Vec2 plateRoll)
    {
        EXPECT_NEAR(carry(plateRoll, washZone()), 3.8, 0.07) << "the roll is turned in the wash";
        EXPECT_TRUE(shows("AF_screen4_bowl_bread_deep.png"));
        EXPECT_NEAR(carry(dippedRoll(), servingZone()), 0.3, 0.07);
        EXPECT_EQ(heard(), (Sounds{{0, "particle.mp3"}, {0, praise}}));
    }
};

TEST_P(DipTheRolls, MilkAndEggsAreStirredIntoAWashThatCoatsEachRoll)
{
    open("Apple_Roll_Level4");
    EXPECT_NEAR(waitForInput(), 3.14, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0.7, "Apple_Roll5.mp3"}}));
    EXPECT_THAT(hostRequests(), Contains("loadChartboost"));

    mark();
    game->tap(at(580, 458));
    EXPECT_TRUE(shows("BP_screen1_milk.png")) << "in the hand";
    EXPECT_NEAR(waitForInput(), 0.8, 0.07) << "let go beside the bowl, the milk comes back";
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_TRUE(shows("BP_screen1_milk_shadow.png"));
    EXPECT_NEAR(miss(at(580, 458)), 0.8, 0.07);

    EXPECT_NEAR(carry(at(580, 458), eggZone()), 8.4, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0.6, "pouring_juice.mp3"}, {5.6, "particle.mp3"}, {5.6, praise}}));
    EXPECT_TRUE(shows("AF_screen4_bowl_milk.png"));
    EXPECT_FALSE(shows("BP_screen1_milk_shadow.png")) << "the milk has gone";

    // Either egg first; each settles in its own place.
    EXPECT_NEAR(carry(at(612, 415), eggZone()), 3.4, 0.07);
    EXPECT_EQ(heard(), (Sounds{{2.5, "crack_egg.mp3"}}));
    EXPECT_NEAR(miss(at(532, 450)), 0.8, 0.07);
    EXPECT_NEAR(carry(at(532, 450), eggZone()), 5.1, 0.07);
    // The second egg completes the mixture, so a burst and praise follow it, which the first egg
    // did not bring.
    EXPECT_EQ(heard(), (Sounds{{2.5, "crack_egg.mp3"}, {3.1, "particle.mp3"}, {3.1, praise}}));
    EXPECT_EQ(countShown("AF_screen4_egg_ani4.png"), 2);
    // Only the two settled eggs match the shorter name, so no picture of a shell is left.
    EXPECT_EQ(countShown("AF_screen4_egg_"), 2) << "the shells have gone";

    // The wash thickens once every 1.5 s however fast the spoon goes, and a pause keeps what is done.
    stir(2);
    // Two seconds hold one full tick of 1.5 s, so the wash has moved on by one picture.
    EXPECT_TRUE(shows("AF_screen4_bowl_ani2.png"));
    EXPECT_FALSE(shows("AF_screen4_bowl_milk.png"));
    EXPECT_EQ(timesOf(heard(), "yogurt.mp3").size(), 2U);
    waitForInput();
    EXPECT_TRUE(shows("AF_screen4_bowl_ani2.png"));
    EXPECT_TRUE(shows("FP_screen1_mix_spoon.png")) << "the spoon is put down clean";
    // Two ticks are still to come, 2 x 1.5 = 3 s, so four seconds are enough to finish within this
    // hold.
    stir(4);
    const Sounds stirred = heard();
    const std::vector<double> stirring = timesOf(stirred, "yogurt.mp3");
    for (std::size_t i = 1; i < stirring.size(); ++i)
        EXPECT_GE(stirring[i] - stirring[i - 1], 1.55) << "the stirring sound never starts over itself";
    const std::vector<double> burst = timesOf(stirred, "particle.mp3");
    // Asserted before front() is used, which has no meaning on an empty list.
    ASSERT_EQ(burst.size(), 1U);
    EXPECT_LT(burst.front(), 3.1) << "two more ticks were enough";
    EXPECT_TRUE(shows("AF_screen4_bowl_ani4.png"));
    // Both times count from taking the spoon, so the difference is the time from the finished wash
    // to the rolls being ready.
    EXPECT_NEAR(waitForInput() - burst.front(), 1.2 + 0.7 + 1.75 + 0.3, 0.07);
    EXPECT_EQ(timesOf(heard(), "Apple_Roll6.mp3").size(), 1U);
    EXPECT_EQ(countShown("AF_screen4_plate_breadroll.png"), 3);

    // The roll that is missed here is the one taken next, so it must have come back fully usable.
    EXPECT_NEAR(miss(at(566, 382)), 0.8, 0.07);
    EXPECT_NEAR(carry(at(600, 362), washZone()), 3.8, 0.07) << "where two rolls overlap";
    EXPECT_FALSE(plateRollAt(at(566, 382))) << "the first of them is taken";
    EXPECT_TRUE(plateRollAt(at(604, 342)));
    mark();
    game->tap(at(570, 310));
    game->wait(0.5);
    // The tap is on a roll that can be taken later, so the silence comes from the full bowl and
    // not from a wrong spot.
    EXPECT_EQ(heard(), Sounds{}) << "no roll leaves the plate while one is in the bowl";
    EXPECT_NEAR(miss(dippedRoll()), 0.8, 0.07) << "the coated roll goes back into the bowl";
    EXPECT_TRUE(shows("AF_screen4_plate_breadroll.png"));
    EXPECT_NEAR(carry(dippedRoll(), servingZone()), 0.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "particle.mp3"}, {0, praise}}));
    EXPECT_EQ(game->find("AF_screen4_egg_breadroll.png")->position(), at(574, 620));

    dipAndServe(at(570, 310));
    const Vec2 lastOnPlate = at(604, 342);
    // Written out because the last roll ends the step: input returns after 1 s instead of 0.3 s,
    // with a second burst at that moment.
    EXPECT_NEAR(carry(lastOnPlate, washZone()), 3.8, 0.07);
    EXPECT_NEAR(carry(dippedRoll(), servingZone()), 1, 0.07) << "the plate leaves with the rolls";
    EXPECT_EQ(heard(), (Sounds{{0, "particle.mp3"}, {0, praise}, {1, "particle.mp3"}}));
    EXPECT_EQ(countShown("AF_screen4_egg_breadroll.png"), 0);
    EXPECT_FALSE(shows("AF_screen4_plate.png"));

    mark();
    tapOn("BT_Level_Next.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_TRUE(reaches("Apple_Roll_Level5"));
}

INSTANTIATE_TEST_SUITE_P(, DipTheRolls, bothSizes, sizeName);

} // namespace
} // namespace test
