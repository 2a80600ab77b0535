/*
 * Plays the custard screen from the first pour to the Next button, checking after each step what
 * is heard, what is on show and how long touches stay blocked. The steps depend on their order:
 * milk, powder, sugar and butter each have to be in before the next tool answers, and stirring
 * starts only once the bowl has moved. The stirring is then broken off and resumed, to check that
 * progress is kept.
 */
#include "support/GameTest.h"

#include "app/ScreenManager.h"
#include "screens/GameScreen.h"

namespace test {
namespace {

class MakeTheCustardBase : public SizedGameTest
{
protected:
    Vec2 overBowl() const { return at(231, 693); }
    Vec2 sugarZone() const { return at(226, 610); }
    Vec2 butterZone() const { return at(206, 698); }
    Vec2 spoon() const { return at(471, 593); }

    // Stirs in the bowl for a while, and lets go.
    void stir(double seconds)
    {
        // The mark comes after the touch, so the times of the stirring sounds count from there and
        // the touch's own sound is left out.
        game->down(spoon());
        mark();
        game->slide(at(450, 560), 0.1);
        game->circle(at(450, 560), {60, 35}, seconds);
        game->lift();
    }
};

TEST_P(MakeTheCustardBase, MilkPowderSugarAndButterAreStirredIntoCustard)
{
    open("Bread_Pudding_Level1");
    EXPECT_TRUE(currentScreen().hasInput()) << "the menu works at once";
    game->wait(1);
    // Comes while the voice is still to be heard; the missing pick-up sound below shows that the
    // jug did not answer.
    game->drag(at(580, 458), overBowl());
    game->wait(1.3);
    EXPECT_EQ(heard(), (Sounds{{0.7, "Bread_Pudding1.mp3"}})) << "the milk waits for the end of the voice";

    // Let go beside the bowl, the jug comes back; over it, it pours until the bowl is full of milk.
    mark();
    game->down(at(580, 458));
    game->slide(at(650, 200));
    // Both times count from the mark, so their difference is the time from letting go until the
    // next touch counts: 0.25 + 0.3 = 0.55 s.
    const double letGo = sinceMark();
    game->lift();
    EXPECT_NEAR(waitForInput() - letGo, 0.25 + 0.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}}));
    EXPECT_TRUE(shows("BP_screen1_milk_shadow.png"));
    // From here on the expected times are sums of the stages after the drop, here 7.25 s in all.
    EXPECT_NEAR(carry(at(580, 458), overBowl()), 6.25 + 0.7 + 0.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, praise}, {1, "pouring_juice.mp3"}, {5.2, "particle.mp3"}, {5.2, praise}}));
    EXPECT_TRUE(shows("BP_screen1_bowl_milk.png"));
    EXPECT_FALSE(shows("BP_screen1_milk_shadow.png")) << "the jug has gone";

    EXPECT_NEAR(carry(at(590, 490), overBowl()), 7.4 + 0.7 + 0.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, praise}, {1, "add_powder.mp3"}, {5.2, "particle.mp3"}, {5.2, praise}}));
    EXPECT_TRUE(shows("BP_screen1_bowl_custard_powder.png"));

    EXPECT_NEAR(carry(at(584, 475), sugarZone()), 5.25 + 0.7 + 0.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, praise}, {1, "add_powder.mp3"}, {4, "particle.mp3"}, {4, praise}}));
    EXPECT_TRUE(shows("BP_screen1_bowl_sugar.png"));

    // One pat slides in every half second; the bowl then moves for the stirring.
    EXPECT_NEAR(carry(at(591, 442), butterZone()), 2 + 2.3 + 2.2 + 0.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0.5, "whoo_came.mp3"},
                               {1, "whoo_came.mp3"},
                               {1.5, "whoo_came.mp3"},
                               {2, "whoo_came.mp3"},
                               {3.6, "particle.mp3"},
                               {3.6, praise}}));
    // One for each of the four sounds above, counted by the start of the picture's name.
    EXPECT_EQ(countShown("FP_screen1_bowl_butter"), 4) << "all in the bowl";
    EXPECT_EQ(game->find("FP_screen1_bowl_frant.png")->position(), at(384, 440));

    // It thickens once every 1.5 s, and what is stirred stays stirred when the spoon is put down.
    stir(2);
    // The finger stirs for about 2.1 s, past one step of 1.5 s but short of a second at 3 s.
    EXPECT_TRUE(shows("BP_screen1_bowl_mix_ani2.png"));
    EXPECT_EQ(countShown("FP_screen1_bowl_butter"), 0);
    EXPECT_FALSE(shows("BP_screen1_bowl_sugar.png"));
    EXPECT_EQ(timesOf(heard(), "yogurt.mp3").size(), 2U);
    waitForInput();
    EXPECT_TRUE(shows("FP_screen1_mix_spoon.png")) << "the spoon is put down clean";
    EXPECT_TRUE(shows("BP_screen1_bowl_mix_ani2.png"));
    // A moment later one touch of the bowl thickens it again, and the swing it starts stays when let go.
    game->wait(1);
    game->down(spoon());
    game->slide(at(450, 560), 0.1);
    game->lift();
    const Sprite* custard = game->find("BP_screen1_bowl_mix_ani3.png");
    // Fatal, because the sprite is read again after the wait.
    ASSERT_TRUE(custard);
    game->wait(1);
    EXPECT_TRUE(custard->flippedX()) << "the custard stays mirrored as the spoon left it";
    waitForInput();
    stir(5);
    const Sounds stirred = heard();
    const std::vector<double> stirring = timesOf(stirred, "yogurt.mp3");
    // Starts at the second sound to compare each with the one before, so an empty list or a single
    // sound passes without a bad index.
    for (std::size_t i = 1; i < stirring.size(); ++i)
        EXPECT_GE(stirring[i] - stirring[i - 1], 1.55) << "the stirring sound never starts over itself";
    const std::vector<double> sparkles = timesOf(stirred, "particle.mp3");
    // Fatal, because both entries are read below.
    ASSERT_EQ(sparkles.size(), 2U) << "the burst, and Next's sparkle";
    EXPECT_LT(sparkles[0], 3.3) << "one more tick was enough";
    EXPECT_NEAR(sparkles[1] - sparkles[0], 1.45, 0.07);
    EXPECT_TRUE(shows("BP_screen1_bowl_mix_ani4.png"));
    EXPECT_FALSE(shows("FP_screen1_mix_spoon.png")) << "the spoon has gone";
    EXPECT_TRUE(shows("BT_Level_Next.png"));

    mark();
    tapOn("BT_Level_Next.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    // The move is checked only if the next screen is among the known names; otherwise it is enough
    // that this one takes no more touches.
    if (std::ranges::count(game::ScreenManager::names(), "Bread_Pudding_Level2"))
        EXPECT_TRUE(reaches("Bread_Pudding_Level2"));
    else
        EXPECT_FALSE(currentScreen().hasInput()) << "the screen is on its way out";
}

INSTANTIATE_TEST_SUITE_P(, MakeTheCustardBase, bothSizes, sizeName);

} // namespace
} // namespace test
