/*
 * Plays the frying step: light the stove, pour the oil, fry each of three rolls on both sides,
 * serve them with the skimmer, and turn the knob again at the end. Each stage arms the next, and
 * one roll at a time is in the pan. The middle roll is played by hand to check what happens when
 * the skimmer is let go half-way; the others go through a shared helper. The frying sound loops
 * from the pouring of the oil until the knob is turned at the end.
 */
#include "support/GameTest.h"

#include "app/ScreenManager.h"
#include "engine/scene/Label.h"
#include "screens/GameScreen.h"

namespace test {
namespace {

class FryTheRolls : public SizedGameTest
{
protected:
    Vec2 knob() const { return at(167, 330); }
    Vec2 bottle() const { return at(559, 852); }
    Vec2 skimmer() const { return at(671, 499); }
    // Where the finger must be for the skimmer's head to reach the pan, and the serving plate.
    Vec2 skimmerOverPan() const { return at(438, 384); }
    Vec2 skimmerOverPlate() const { return at(592, 740); }
    // Plain design coordinates, since a constant cannot depend on the size under test; each is
    // passed through at() where it is used.
    static constexpr Vec2 plateRolls[] = {{193, 852}, {212, 812}, {183, 773}};

    // The text of the first label on show. The fallback makes a screen without a label fail with a
    // readable message.
    std::string readOut() const
    {
        for (const Sprite* sprite : game->visibleSprites())
            if (const auto* label = dynamic_cast<const Label*>(sprite))
                return label->text();
        return "(none)";
    }

    bool rollOnSkimmer() const
    {
        return std::ranges::any_of(game->visibleSprites(), [](const Sprite* sprite) {
            // A roll being carried is a child of the skimmer, so its parent's picture tells it
            // from rolls in the pan or on the plate. A parent that is no sprite gives null and
            // does not count.
            const auto* holder = dynamic_cast<const Sprite*>(sprite->parent());
            return sprite->pictureName() == "AF_screen5_breadroll_bake_ani3.png" && holder &&
                   holder->pictureName() == "FP_screen5_mix_spoon.png";
        });
    }

    double tap(Vec2 point)
    {
        mark();
        game->tap(point);
        return waitForInput();
    }

    // Takes it, and lets go away from its target: the mark is the moment it is let go.
    double miss(Vec2 from)
    {
        game->down(from);
        game->slide(at(650, 700));
        mark();
        game->lift();
        return waitForInput();
    }

    // Into the pan, turned over, and onto the serving plate.
    void fry(Vec2 plateRoll)
    {
        EXPECT_NEAR(carry(plateRoll, at(388, 504)), 3.5, 0.07) << "the skimmer comes once a side is brown";
        EXPECT_TRUE(shows("AF_screen5_breadroll_bake_ani2.png"));
        EXPECT_NEAR(carry(skimmer(), skimmerOverPan()), 4.5, 0.07);
        EXPECT_TRUE(shows("AF_screen5_breadroll_bake_ani3.png"));
        // Pan and plate are visited in one hold: passing over the pan picks the roll up, and the
        // plate takes it. The mark falls between the two, so the sounds count from the serving.
        game->down(skimmer());
        game->move(skimmerOverPan());
        EXPECT_TRUE(currentScreen().hasInput()) << "the skimmer is still in the hand";
        EXPECT_TRUE(rollOnSkimmer());
        mark();
        game->move(skimmerOverPlate());
        game->lift();
        EXPECT_NEAR(waitForInput(), 1.3, 0.07);
        EXPECT_EQ(heard(), (Sounds{{0, "particle.mp3"}, {0, praise}}));
    }
};

TEST_P(FryTheRolls, TheStoveIsLitAndEachRollIsFriedOnBothSides)
{
    open("Apple_Roll_Level5");
    EXPECT_TRUE(currentScreen().hasInput()) << "the knob is armed from the start";
    EXPECT_THAT(hostRequests(), Contains("loadAdmob"));
    EXPECT_EQ(readOut(), "0 C");

    mark();
    game->tap(knob());
    // Two looks, at about 0.4 s and 0.55 s, place the lighting of the flame between them, with an
    // ignored tap in the middle.
    game->wait(0.4);
    EXPECT_FALSE(shows("AF_screen2_fire.png"));
    game->tap(knob());
    game->wait(0.15);
    EXPECT_TRUE(shows("AF_screen2_fire.png"));
    game->wait(1.5);
    EXPECT_EQ(readOut(), "100 C");
    // Counted from the first turn of the knob, so the waits above are included in the 6.1 s.
    EXPECT_NEAR(waitForInput(), 6.1, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}, {2.9, "Apple_Roll7.mp3"}}))
        << "a tap while the stove heats does nothing";

    EXPECT_NEAR(tap(bottle()), 0.8, 0.07) << "let go beside the pan, the bottle comes back";
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_NEAR(miss(bottle()), 0.8, 0.07);
    EXPECT_NEAR(carry(bottle(), at(388, 671)), 8.4, 0.07);
    EXPECT_EQ(
        heard(),
        (Sounds{{0.6, "pouring_juice.mp3"}, {5.6, "particle.mp3"}, {5.6, praise}, {6.7, "fry_donut.mp3"}}));
    EXPECT_TRUE(shows("AF_screen5_pan_oil.png"));
    // The loop is checked again after a missed roll and at the end, because only turning the knob
    // may stop it.
    EXPECT_TRUE(audio().isLooping()) << "the oil sizzles";

    // A roll let go beside the pan goes back to its own place; the frying goes on.
    EXPECT_NEAR(miss(at(plateRolls[1].x, plateRolls[1].y)), 0.8, 0.07);
    EXPECT_TRUE(audio().isLooping());
    // Any roll first: the first into the pan is served at the back of the plate.
    fry(at(plateRolls[1].x, plateRolls[1].y));
    EXPECT_EQ(game->find("AF_screen5_breadroll_bake_ani3.png")->position(), at(541, 852));

    // Not played through fry(), which serves the roll in one hold and leaves no chance to let go
    // on the way.
    EXPECT_NEAR(carry(at(plateRolls[0].x, plateRolls[0].y), at(388, 504)), 3.5, 0.07);
    mark();
    game->tap(at(plateRolls[2].x, plateRolls[2].y));
    EXPECT_EQ(heard(), Sounds{}) << "no roll leaves the plate while one is in the pan";
    EXPECT_NEAR(carry(skimmer(), skimmerOverPan()), 4.5, 0.07);
    // Let go with the roll on it, the skimmer goes back with the roll.
    game->down(skimmer());
    game->move(skimmerOverPan());
    mark();
    game->lift();
    EXPECT_NEAR(waitForInput(), 0.8, 0.07);
    EXPECT_EQ(heard(), Sounds{});
    EXPECT_TRUE(rollOnSkimmer());
    // The roll is already on the skimmer, so it goes straight to the plate without passing over
    // the pan again.
    EXPECT_NEAR(carry(skimmer(), skimmerOverPlate()), 1.3, 0.07);
    EXPECT_EQ(countShown("AF_screen5_breadroll_bake_ani3.png"), 2);

    fry(at(plateRolls[2].x, plateRolls[2].y));
    EXPECT_EQ(countShown("AF_screen5_breadroll_bake_ani3.png"), 3);
    // With all three rolls fried, no uncooked one may be left on the first plate.
    EXPECT_EQ(countShown("AF_screen4_egg_breadroll.png"), 0);

    EXPECT_NEAR(tap(knob()), 0.5, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}, {0.5, "particle.mp3"}}));
    EXPECT_FALSE(audio().isLooping()) << "the frying has stopped";
    // Turning the knob ends the sound, while the flame and the reading stay as they were.
    EXPECT_TRUE(shows("AF_screen2_fire.png"));
    EXPECT_EQ(readOut(), "100 C");

    mark();
    tapOn("BT_Level_Next.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    // Which check applies depends on whether the next screen is registered. Without it, the loss
    // of input is the sign that Next was accepted.
    if (std::ranges::count(game::ScreenManager::names(), "Apple_Roll_Level6"))
        EXPECT_TRUE(reaches("Apple_Roll_Level6"));
    else
        EXPECT_FALSE(currentScreen().hasInput()) << "the screen is on its way out";
}

INSTANTIATE_TEST_SUITE_P(, FryTheRolls, bothSizes, sizeName);

} // namespace
} // namespace test
