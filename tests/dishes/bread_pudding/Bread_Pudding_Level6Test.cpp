/*
 * Plays the oven step once through as one chain, in which a stage needs what the stage before it
 * left behind: door open, mould in, door shut, both dials set, pudding baked, oven switched off,
 * pudding out. Points on the oven are given in its picture's own coordinates and turned into
 * screen points, so the same touches work at both sizes. A mark is set before an action, and
 * heard() and waitForInput() then answer in seconds since that mark, so moving a mark shifts the
 * expected times after it.
 */
#include "support/GameTest.h"

#include "screens/GameScreen.h"

namespace test {
namespace {

class BakeThePudding : public SizedGameTest
{
protected:
    // A point of the oven's picture, which stands at (360, 645) at 0.9 of the usual size.
    Vec2 onOven(float x, float y) const
    {
        // The picture point (316, 300) falls on the oven's own position, and other points are
        // offsets from it. shutDoor() at (283, 324) is (-33, 24) from there, or (-29.7, 21.6)
        // after the 0.9, before the screen's scale.
        return at(360, 645) + Vec2{x - 316, y - 300} * 0.9F * currentScreen().scaleFactorMin;
    }
    Vec2 shutDoor() const { return onOven(283, 324); }
    Vec2 openDoor() const { return onOven(276, 156); }
    Vec2 ovenSwitch() const { return onOven(566, 448); }
    Vec2 mould() const { return at(560, 307); }

    std::vector<Sprite*> shown(std::string_view pictureName) const
    {
        // Keeps the order of visibleSprites(), so an index means the same dial in dial() and in
        // dialTurns().
        std::vector<Sprite*> found;
        for (Sprite* sprite : game->visibleSprites())
            if (sprite->pictureName() == pictureName)
                found.push_back(sprite);
        return found;
    }
    std::vector<float> dialTurns() const
    {
        std::vector<float> turns;
        for (const Sprite* dial : shown("FP_screen7_oven_switch_alert1.png"))
            turns.push_back(dial->rotation());
        return turns;
    }
    // Uses at(), so a dial that is not on show throws instead of reading past the end of the list.
    Vec2 dial(int index) const { return spotOf(*shown("FP_screen7_oven_switch_alert1.png").at(index)); }

    // Moves the finger that holds a dial, each move a little further to the right.
    void moveRight(int moves)
    {
        // The height alternates by 3 so that the path is not a straight line, while x grows by 4
        // on every move. The finger carries on from its last place, so two calls in a row make one
        // longer movement.
        for (int i = 0; i < moves; ++i)
            game->move(finger += Vec2{4, i % 2 ? 3.F : -3.F});
    }
    void grab(int index) { game->down(finger = dial(index)); }

    // Taps and returns how long it is until the next touch counts.
    double tap(Vec2 point)
    {
        mark();
        game->tap(point);
        return waitForInput();
    }

    // Where the finger was last put by grab() or moveRight(). A test that moves it without storing
    // the new point here leaves the next moveRight() starting from the old one.
    Vec2 finger;
};

TEST_P(BakeThePudding, TheMouldGoesInTheDialsAreSetAndThePuddingComesOutBaked)
{
    open("Bread_Pudding_Level6");
    EXPECT_FALSE(currentScreen().hasInput());
    EXPECT_NEAR(waitForInput(), 0.5 + 1.92 + 0.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0.5, "Bread_Pudding6.mp3"}})) << "once the mould has landed by the oven";

    mark();
    game->tap(mould());
    game->wait(0.5);
    EXPECT_EQ(heard(), Sounds{}) << "the mould waits until the door is open";
    EXPECT_NEAR(tap(shutDoor()), 0.5 + 0.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "whoo_came.mp3"}}));
    EXPECT_TRUE(shows("FP_screen7_oven_door_open.png"));

    mark();
    game->drag(mould(), at(600, 150));
    EXPECT_NEAR(waitForInput(), 0.3 + 0.5 + 0.3, 0.07) << "let go below the oven, it slides back";
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}}));
    // The finger goes down before the mark, so the pick-up sound heard in the drag above is left
    // out and two sounds remain.
    game->down(mould());
    mark();
    game->slide(at(360, 645), 0.4);
    game->lift();
    const double ready = waitForInput();
    const Sounds carried = heard();
    ASSERT_EQ(carried.size(), 2U);
    // The moment of the drop is worked out backwards from the first sound, which comes 0.7 s after
    // it. A burst at 0.95 would mean a drop at 0.25, before the 0.4 s slide has ended.
    const double dropped = carried.front().time - 0.7;
    EXPECT_LT(dropped, 0.3) << "it goes in once it meets the oven, on the way";
    EXPECT_NEAR(ready - dropped, 0.7 + 0.5 + 0.3, 0.07);
    EXPECT_EQ(carried, (Sounds{{dropped + 0.7, "particle.mp3"}, {dropped + 0.7, praise}}));

    // The door shuts, the knobs on the front turn, and the pop-up with the dials grows.
    mark();
    game->tap(openDoor());
    game->tap(ovenSwitch());
    EXPECT_NEAR(waitForInput(), 1.5, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "whoo_came.mp3"}})) << "the switch waits for the dials";
    game->wait(0.6);
    std::vector<float> knobs;
    for (const Sprite* knob : shown("FP_screen7_oven_bt_temp.png"))
        knobs.push_back(knob->rotation());
    EXPECT_THAT(knobs, ElementsAre(120, 100));
    EXPECT_THAT(dialTurns(), ElementsAre(0, 0));

    // Every move right of where the finger came down turns a dial by 8 degrees, across a release too.
    mark();
    grab(1);
    // Twelve moves of 8 degrees make the 96 expected below, which is one move short of this dial's
    // end at 104.
    moveRight(12);
    game->move(dial(1) - Vec2{10, 0});
    game->move(dial(1) - Vec2{30, 20});
    EXPECT_THAT(dialTurns(), ElementsAre(0, 96)) << "left of where it came down, nothing turns";
    game->lift();
    grab(0);
    moveRight(10);
    game->lift();
    grab(0);
    // Ten moves before the release and five after it make 120 degrees, so the turn is kept when
    // the finger lifts.
    moveRight(5);
    // The finger is now 5 * 4 - 2 = 18 to the right of where it came down. That still counts as a
    // move to the right and brings the dial to 128.
    game->move(finger = finger - Vec2{2, 0});
    EXPECT_THAT(dialTurns(), ElementsAre(128, 96)) << "back to the left, but right of the touch-down point";
    mark();
    game->move(finger = finger - Vec2{2, 0});
    EXPECT_THAT(dialTurns(), ElementsAre(136, 96)) << "set on the 17th move";
    moveRight(3);
    game->lift();
    game->wait(0.5);
    EXPECT_THAT(dialTurns(), ElementsAre(136, 96)) << "a set dial turns no further";
    EXPECT_EQ(heard(), (Sounds{{0.3, "particle.mp3"}, {0.3, praise}}));
    mark();
    grab(1);
    moveRight(1);
    game->lift();
    EXPECT_THAT(dialTurns(), ElementsAre(136, 104)) << "set on the 13th move";
    game->wait(0.5);
    EXPECT_EQ(heard(), (Sounds{{0.3, "particle.mp3"}, {0.3, praise}}));
    game->wait(1.1);
    EXPECT_THAT(dialTurns(), IsEmpty()) << "the pop-up has gone";

    // The oven bakes for five seconds, browning the pudding behind the glass.
    game->wait(0.3);
    EXPECT_NEAR(tap(ovenSwitch()), 5.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}, {0, "oven_workingEnd.mp3"}}));
    EXPECT_TRUE(shows("BP_screen4_bake_ani3.png"));
    EXPECT_TRUE(shows("FP_screen7_oven_light_on.png"));
    EXPECT_FALSE(audio().isLooping()) << "the oven falls silent when the time is up";
    EXPECT_NEAR(tap(ovenSwitch()), 1 + 0.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_TRUE(shows("FP_screen7_oven_light_off.png"));

    EXPECT_FALSE(shows("BT_Level_Next.png"));
    EXPECT_NEAR(tap(shutDoor()), 3, 0.07);
    EXPECT_EQ(heard(),
              (Sounds{{0, "whoo_came.mp3"}, {2.5, "particle.mp3"}, {2.5, praise}, {3, "particle.mp3"}}));
    const Sprite* baked = game->find("BP_screen4_bake_ani3.png");
    ASSERT_TRUE(baked);
    // Picture height -80 lies 380 below the anchor at 300, so the pudding is expected 342 units
    // below the oven's position, before the screen's scale.
    EXPECT_NEAR(spotOf(*baked).y, onOven(300, -80).y, 1) << "it has come out in front of the oven";

    mark();
    tapOn("BT_Level_Next.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_TRUE(game->waitUntil([this] { return game->screen() == "Bread_Pudding_Level7"; }, 1));
}

INSTANTIATE_TEST_SUITE_P(, BakeThePudding, bothSizes, sizeName);

} // namespace
} // namespace test
