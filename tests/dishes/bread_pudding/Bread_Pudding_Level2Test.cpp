#include "support/GameTest.h"

#include "app/ScreenManager.h"
#include "screens/GameScreen.h"

namespace test {
namespace {

class CookTheCustard : public SizedGameTest
{
protected:
    Vec2 knob() const { return at(267, 343); }
    Vec2 overPot() const { return at(270, 550); }
    Vec2 spoon() const { return at(350, 715); }

    bool flameShows() const
    {
        return shows("BP_screen2_stove2.png") || shows("BP_screen2_stove3.png") ||
               shows("BP_screen2_stove4.png");
    }

    // Takes what lies there and brings it over the pot at once: the mark is the moment of the drop.
    // Returns how long it is until the next touch counts.
    double pourFrom(Vec2 from)
    {
        game->down(from);
        mark();
        game->move(overPot());
        game->lift();
        return waitForInput();
    }

    // Stirs in the pot for a while, and lets go.
    void stir(double seconds)
    {
        mark();
        game->down(spoon());
        game->slide(at(300, 660), 0.1);
        game->circle(at(300, 660), {60, 30}, seconds);
        game->lift();
    }
};

TEST_P(CookTheCustard, TheCustardIsCookedWithVanillaAndTheBreadLeadsOn)
{
    open("Bread_Pudding_Level2");
    EXPECT_FALSE(flameShows());
    game->tap(at(267, 250));
    game->wait(0.4);
    EXPECT_EQ(heard(), Sounds{}) << "only the knob lights the burner";

    mark();
    game->tap(knob());
    game->wait(0.1);
    game->tap(knob());
    game->wait(0.4);
    EXPECT_TRUE(flameShows()) << "the flame catches under the pot";
    EXPECT_NEAR(waitForInput(), 0.5 + 0.7 + 3.5 + 0.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}, {1.2, "Bread_Pudding2.mp3"}})) << "the knob turns once";
    EXPECT_EQ(game->find("BP_screen2_stove6.png")->rotation(), 90);

    // Let go beside the pot, the bowl comes back.
    mark();
    game->down(at(630, 455));
    game->slide(at(650, 150));
    const double letGo = sinceMark();
    game->lift();
    EXPECT_NEAR(waitForInput() - letGo, 0.25 + 0.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}}));
    EXPECT_TRUE(shows("FP_screen1_bowl_back.png"));

    EXPECT_NEAR(pourFrom(at(630, 455)), 6.5 + 0.7 + 0.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, praise}, {1, "pouring_juice.mp3"}, {5.2, "particle.mp3"}, {5.2, praise}}));
    EXPECT_TRUE(shows("BP_screen2_boil_bowl_milk.png"));
    EXPECT_FALSE(shows("BP_screen1_bowl_mix_ani4.png")) << "the bowl is empty, and has gone";

    // Five drops, a second apart, each colouring the custard a little more.
    EXPECT_NEAR(pourFrom(at(584, 475)), 9 + 2.2 + 0.3, 0.07);
    Sounds drops;
    for (int drop = 0; drop < 5; ++drop)
        drops.push_back({1.1 + drop, "Water_drop.mp3"});
    drops.push_back({6.2, "particle.mp3"});
    drops.push_back({6.2, praise});
    EXPECT_EQ(heard(), drops);
    EXPECT_EQ(game->find("BP_screen2_boil_bowl_vanila.png")->opacity(), 250);

    stir(2);
    EXPECT_TRUE(shows("BP_screen2_boil_bowl_mix_ani2.png"));
    EXPECT_FALSE(shows("BP_screen2_boil_bowl_vanila.png"));
    EXPECT_EQ(heard().front(), (Heard{0, "button.mp3"}));
    waitForInput();
    EXPECT_TRUE(shows("FP_screen1_mix_spoon.png")) << "the spoon is put down clean";
    // A moment later one touch of the pot thickens it again; let go, the custard ends its swing.
    game->wait(1);
    game->down(spoon());
    game->slide(at(300, 660), 0.1);
    game->lift();
    const Sprite* custard = game->find("BP_screen2_boil_bowl_mix_ani3.png");
    ASSERT_TRUE(custard);
    EXPECT_TRUE(custard->flippedX());
    game->wait(0.5);
    EXPECT_FALSE(custard->flippedX()) << "half a second mirrored, then straight again";
    waitForInput();
    stir(5);
    const Sounds stirred = heard();
    const std::vector<double> stirring = timesOf(stirred, "yogurt.mp3");
    for (std::size_t i = 1; i < stirring.size(); ++i)
        EXPECT_GE(stirring[i] - stirring[i - 1], 1.55) << "the stirring sound never starts over itself";
    const std::vector<double> burst = timesOf(stirred, "particle.mp3");
    ASSERT_EQ(burst.size(), 1U);
    EXPECT_LT(burst.front(), 3.3) << "one more tick was enough";
    EXPECT_NEAR(waitForInput() - burst.front(), 3.45 + 1.7 + 0.3, 0.07) << "then the bread comes";
    EXPECT_TRUE(shows("BP_screen2_boil_bowl_mix_ani4.png"));
    EXPECT_FALSE(shows("BT_Level_Next.png")) << "there is no Next here";

    // Two quick taps on the bread: one click, and one change of screen.
    const Vec2 bread = spotOf(*game->find("BP_screen2_bread.png"));
    mark();
    game->tap(bread);
    game->tap(bread);
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    ASSERT_TRUE(reaches("Bread_Pudding_Level3"));
    game->wait(3);
    EXPECT_EQ(reported(Topic::Screen), std::vector<std::string>{"Bread_Pudding_Level3"});
}

INSTANTIATE_TEST_SUITE_P(, CookTheCustard, bothSizes, sizeName);

} // namespace
} // namespace test
