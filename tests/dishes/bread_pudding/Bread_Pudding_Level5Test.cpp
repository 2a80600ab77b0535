/*
 * Plays the filling of the mould: three spoonfuls of pudding, then a bowl of raisins that a tap
 * makes sink in. The spoon has two states that the test must follow: empty, a tap scoops and
 * leaves it lying; full, it can be carried. Between the steps the test waits for the hand that
 * shows the spoon is armed, since open input alone does not mean that it will answer.
 */
#include "support/GameTest.h"

#include "app/ScreenManager.h"
#include "screens/GameScreen.h"

namespace test {
namespace {

class FillTheMould : public SizedGameTest
{
protected:
    Vec2 spoon() const { return at(280, 735); }
    Vec2 mould() const { return at(415, 343); }
    // The ladle's bowl is far down to the left of the finger that holds the handle.
    Vec2 ladleOverMould() const { return mould() + at(175, 65); }
    Vec2 raisinBowl() const { return at(185, 590); }

    // The spoon is armed when the hand shows it.
    void waitForSpoon()
    {
        // Input is open from the start for the menu, so the hand is needed as the second sign.
        EXPECT_TRUE(
            game->waitUntil([this] { return currentScreen().hasInput() && shows("Indication_Hand.png"); }));
    }
};

TEST_P(FillTheMould, ThreeSpoonfulsAndTheRaisinsSinkIn)
{
    open("Bread_Pudding_Level5");
    EXPECT_TRUE(currentScreen().hasInput()) << "the menu works at once";
    waitForSpoon();
    EXPECT_NEAR(sinceMark(), 1.2 + 2.4, 0.07);
    EXPECT_TRUE(currentScreen().hasInput());
    EXPECT_EQ(heard(), (Sounds{{1.2, "Bread_Pudding5.mp3"}}));

    // A tap scoops; the spoon stays where it is.
    mark();
    game->down(spoon());
    // The finger goes as far as the mould, yet an empty spoon must not follow it.
    game->slide(mould());
    game->lift();
    EXPECT_EQ(heard(), (Sounds{{0, "add butter.mp3"}}));
    EXPECT_TRUE(currentScreen().hasInput());
    waitForSpoon();
    EXPECT_NEAR(sinceMark(), 1, 0.07);
    EXPECT_EQ(spotOf(*game->find("BP_screen4_spoon.png")), spoon()) << "not picked up";
    EXPECT_TRUE(shows("BP_screen4_spoon_pudding.png"));
    game->wait(0.3);

    // Full, it is carried; let go short of the mould, it goes back full.
    mark();
    game->tap(spoon());
    EXPECT_NEAR(waitForInput(), 0.7 + 0.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}}));
    EXPECT_TRUE(shows("BP_screen4_spoon_pudding.png"));
    game->down(spoon());
    // Right first and then down, which keeps clear of the mould. At the end the ladle, 175 to the
    // left of the finger, is at about 645, still 230 to the right of the mould at 415.
    game->slide(at(820, 735), 0.2);
    game->slide(at(820, 400), 0.2);
    game->lift();
    waitForInput();
    EXPECT_FALSE(shows("BP_screen4_mold_pudding.png"))
        << "the spoon reaches the mould, but its ladle does not";

    for (int spoonful = 1; spoonful <= 3; ++spoonful) {
        // The first spoonful was scooped above and went back full, so only the second and third
        // need a new scoop.
        if (spoonful > 1) {
            game->tap(spoon());
            waitForSpoon();
            game->wait(0.3);
        }
        // The finger stops 175 to the right of the mould and 65 above it, which puts the ladle
        // itself over the mould.
        const double ready = carry(spoon(), ladleOverMould());
        if (spoonful < 3) {
            EXPECT_NEAR(ready, 2.9 + 0.3, 0.07);
            EXPECT_EQ(heard(), (Sounds{{0.2, "add butter.mp3"}}));
        } else {
            // The third takes 1.2 s longer than the others, 4.4 s in place of 3.2, because the
            // raisins arrive before the next touch counts.
            EXPECT_NEAR(ready, 2.9 + 1.2 + 0.3, 0.07) << "the raisins come in";
            EXPECT_EQ(heard(), (Sounds{{0.2, "add butter.mp3"}, {2.9, "particle.mp3"}, {2.9, praise}}));
        }
        EXPECT_TRUE(shows("BP_screen4_mold_pudding.png"));
    }
    EXPECT_FALSE(shows("BP_screen2_bowl_ready_pudding.png")) << "the bowl has gone";

    mark();
    game->down(raisinBowl());
    // While held, the bowl wears another picture; the check after letting go makes sure that it
    // changes back.
    EXPECT_TRUE(shows("FP_screen5_fruit_bowl_back_1.png"));
    game->slide(at(640, 700), 0.2);
    const double letGo = sinceMark();
    game->lift();
    EXPECT_NEAR(waitForInput() - letGo, 0.25 + 0.3, 0.07);
    EXPECT_TRUE(shows("BP_screen4_kismis_bowl_back.png")) << "back at rest with its own picture";
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}}));

    EXPECT_NEAR(carry(raisinBowl(), mould()), 8.25 + 0.3, 0.07);
    Sounds poured{{0, praise}};
    // Eleven sounds half a second apart, from 1 s to 1 + 10 * 0.5 = 6 s, well before touches count
    // again at 8.55 s.
    for (int raisins = 0; raisins < 11; ++raisins)
        poured.push_back({1 + raisins * 0.5, "whoo_came.mp3"});
    EXPECT_EQ(heard(), poured);
    EXPECT_TRUE(shows("BP_screen4_kismis.png"));

    mark();
    game->tap(mould());
    // The closing sparkle and praise fall on the same moment, 3.5 s after the tap.
    EXPECT_NEAR(waitForInput(), 2 + 1.5, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, praise}, {3.5, "particle.mp3"}, {3.5, praise}}));
    EXPECT_TRUE(shows("BP_screen4_kismis1.png"));
    EXPECT_FALSE(shows("BP_screen4_kismis.png")) << "the raisins have sunk in";

    mark();
    tapOn("BT_Level_Next.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_TRUE(reaches("Bread_Pudding_Level6"));
}

INSTANTIATE_TEST_SUITE_P(, FillTheMould, bothSizes, sizeName);

} // namespace
} // namespace test
