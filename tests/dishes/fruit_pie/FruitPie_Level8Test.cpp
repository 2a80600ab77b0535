/*
 * Plays the baking step of the fruit pie as one long story of touches, at both screen sizes. The
 * parts build on each other: the door is tapped, the pie is dragged in, the door is tapped again,
 * two dials are set, the switch is tapped on and off, and the pie comes out. A part cannot be
 * moved or dropped without changing the state the next one starts from. The usual pattern is to
 * mark the time, touch once, then check how long input stays locked and what was heard and shown.
 */
#include "support/GameTest.h"

#include "screens/GameScreen.h"

namespace test {
namespace {

class BakeThePie : public SizedGameTest
{
protected:
    void SetUp() override
    {
        SizedGameTest::SetUp();
        // Slots 1 to 3 hold fruits 2, 4 and 6. The expected pictures carry these numbers and the 3
        // set below, so a change here changes the names to check.
        state.Fruit_Number = {0, 2, 4, 6};
        state.FP_MoldIndex = 3;
        open("FruitPie_Level8");
    }

    // A point of the oven's picture, which stands at (360, 645) at 0.9 of the usual size.
    static Vec2 onOven(float x, float y)
    {
        // The picture's point (316, 300) falls on at(360, 645), and offsets from it shrink by 0.9:
        // the shut door's (283, 324) lies (-29.7, 21.6) away before scaleFactorMin is applied.
        return at(360, 645) + Vec2{x - 316, y - 300} * 0.9F * currentScreen().scaleFactorMin;
    }
    static Vec2 shutDoor() { return onOven(283, 324); }
    static Vec2 openDoor() { return onOven(276, 156); }
    static Vec2 ovenSwitch() { return onOven(566, 448); }
    static Vec2 pie() { return at(577, 368); }

    // Taps and returns how long it is until the next touch counts.
    double tap(Vec2 point)
    {
        // Marked before the touch, so that the sounds are timed from it.
        mark();
        game->tap(point);
        return waitForInput();
    }

    // Swipes a dial to the right, far enough to set it.
    void setDial(std::string_view which)
    {
        std::vector<Sprite*> dials;
        for (Sprite* sprite : game->visibleSprites())
            if (sprite->pictureName() == "FP_screen7_oven_switch_alert1.png")
                dials.push_back(sprite);
        // The left dial is the first one found. Both must still show on the second call too, so
        // setting one may not take its picture away. A failed ASSERT leaves this helper only, not
        // the calling test.
        ASSERT_EQ(dials.size(), 2U);
        Vec2 finger = spotOf(*dials[which == "left" ? 0 : 1]);
        game->down(finger);
        // Twenty steps of 4 carry the finger 80 to the right.
        for (int i = 0; i < 20; ++i)
            game->move(finger += Vec2{4, 0});
        game->lift();
    }
};

TEST_P(BakeThePie, ThePieGoesInBakesGoldenAndComesOut)
{
    EXPECT_FALSE(currentScreen().hasInput());
    EXPECT_NEAR(waitForInput(), 1 + 1.56 + 0.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{1, "FruitPie8.mp3"}})) << "once the pie has jumped in";
    EXPECT_TRUE(shows("FP_screen7_pie_ani_3.png")) << "the chosen cutter's raw top";
    for (const int fruit : {2, 4, 6})
        EXPECT_EQ(countShown(formatted("FP_screen4_%d_", fruit)), 12) << "fruit " << fruit;

    EXPECT_NEAR(tap(shutDoor()), 0.5 + 0.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "whoo_came.mp3"}}));

    mark();
    game->drag(pie(), at(650, 150));
    EXPECT_NEAR(waitForInput(), 0.3 + 0.5 + 0.3, 0.07) << "let go below the oven, it slides back";
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}}));
    EXPECT_NEAR(spotOf(*game->find("FP_screen6_dough_mold_back.png")).x, pie().x, 1);

    mark();
    game->drag(pie(), at(360, 645), 0.4);
    const double ready = waitForInput();
    const Sounds carried = heard();
    // The size is asserted first because carried[1] is read below. The moment of landing depends
    // on the drag, so it is taken from the second sound, and input must return 0.8 s after it.
    ASSERT_EQ(carried.size(), 3U);
    EXPECT_EQ(
        carried,
        (Sounds{{0, "tool_pick_up.mp3"}, {carried[1].time, "particle.mp3"}, {carried[1].time, praise}}));
    EXPECT_NEAR(ready - carried[1].time, 0.5 + 0.3, 0.07);

    EXPECT_NEAR(tap(openDoor()), 1.5, 0.07) << "the dials' pop-up has grown";
    setDial("left");
    setDial("right");
    game->wait(2);
    EXPECT_FALSE(shows("FP_screen7_oven_switch_alert1.png")) << "the pop-up has gone";

    // Behind the glass the top goes golden, and the filling browns.
    mark();
    game->tap(ovenSwitch());
    game->wait(2.5);
    EXPECT_TRUE(shows("FP_screen7_pie_ani_3_1.png"));
    EXPECT_NEAR(waitForInput(), 5.3, 0.07);
    EXPECT_EQ(game->find("FP_screen6_mold_fruit_liquid_bake.png")->opacity(), 190);
    EXPECT_TRUE(shows("FP_screen7_pie_ani_3_3.png"));
    // Despite its name, the oven's sound is expected at 0, together with the button's click.
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}, {0, "oven_workingEnd.mp3"}}));
    EXPECT_FALSE(audio().isLooping()) << "the oven falls silent when the time is up";

    EXPECT_NEAR(tap(ovenSwitch()), 1 + 0.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_FALSE(shows("BT_Level_Next.png"));
    EXPECT_NEAR(tap(shutDoor()), 3, 0.07);
    EXPECT_EQ(heard(),
              (Sounds{{0, "whoo_came.mp3"}, {2.5, "particle.mp3"}, {2.5, praise}, {3, "particle.mp3"}}));
    const Sprite* baked = game->find("FP_screen7_pie_ani_3_3.png");
    ASSERT_TRUE(baked);
    // The top is a child of the pie's node, so the parent's place is what tells where the pie
    // stands.
    EXPECT_NEAR(spotOf(*baked->parent()).y, onOven(300, -20).y, 1) << "it has come out in front of the oven";

    mark();
    tapOn("BT_Level_Next.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_TRUE(reaches("FruitPie_Level9"));
}

INSTANTIATE_TEST_SUITE_P(, BakeThePie, bothSizes, sizeName);

} // namespace
} // namespace test
