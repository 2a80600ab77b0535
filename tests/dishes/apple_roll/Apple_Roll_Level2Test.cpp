/*
 * Plays the stove screen and checks the cooking by its pictures, sounds and brightness. Both tests
 * go in the same order: heat the pan, tip in the plate, add the juice, then the cinnamon, and stir
 * until all 24 pieces have changed. The helpers share one mark, from which sound times are
 * measured, so a helper that marks again leaves out what was heard before it.
 */
#include "support/GameTest.h"

#include "app/ScreenManager.h"
#include "engine/scene/Label.h"
#include "screens/GameScreen.h"

namespace test {
namespace {

class CookThePieces : public SizedGameTest
{
protected:
    Vec2 knob() const { return at(167, 330); }
    Vec2 spoon() const { return at(450, 515); }
    // Where the hand shows the spoon, on the pan.
    Vec2 stirringSpot() const { return at(420, 600); }

    std::string readOut() const
    {
        // Takes the first visible label, so the read-out has to come before any other. With none
        // in sight the text matches no temperature and the comparison fails.
        for (const Sprite* sprite : game->visibleSprites())
            if (const auto* label = dynamic_cast<const Label*>(sprite))
                return label->text();
        return "(none)";
    }

    // Taps and returns how long it is until the next touch counts.
    double tap(Vec2 point)
    {
        mark();
        game->tap(point);
        return waitForInput();
    }

    // Takes a tool and brings the finger over the pan at once: the mark is the moment of the drop.
    double dropIntoPan(Vec2 from)
    {
        game->down(from);
        // Marked after the tool is picked up, so its pick-up sound stays out of heard(): the
        // plate's drop begins with the praise at 0.
        mark();
        game->move(at(385, 700));
        game->lift();
        return waitForInput();
    }

    // Lifting the finger keeps the progress: 5 s in one call and 7 s in the next finish the
    // cooking 5 s into the second.
    void stir(double seconds)
    {
        game->down(spoon());
        mark();
        game->slide(stirringSpot(), 0.1);
        game->circle(stirringSpot(), {30, 20}, seconds);
        game->lift();
    }

    // With the finger still down, stirs on, then holds the spoon beside the pan so that nothing
    // hides the pieces, and returns how bright they are.
    int stirAndLook(double seconds)
    {
        // Leaves the finger down over the pan again, so calls can follow each other and their
        // stirring adds up. With 0 seconds it only looks.
        game->circle(stirringSpot(), {30, 20}, seconds);
        game->slide(at(690, 160), 0.1);
        const Image screen = game->engine().capture();
        int brightest = 0;
        int count = 0;
        for (const Sprite* sprite : game->visibleSprites())
            if (sprite->pictureName().starts_with("AF_screen2_apple_pices_")) {
                const Color colour = around(screen, spotOf(*sprite));
                // A sum until the division below: pieces whose strongest channels are 200 and 180
                // give 190.
                brightest += std::max({colour.r, colour.g, colour.b});
                ++count;
            }
        game->slide(stirringSpot(), 0.1);
        return count ? brightest / count : 0;
    }

    int cookedShown() const
    {
        int count = 0;
        // A cooked piece shows one of five pictures, such as AF_screen2_apple_pices_3_2, so their
        // counts are added up.
        for (const int picture : {1, 2, 3, 4, 5})
            count += countShown(formatted("AF_screen2_apple_pices_%d_2", picture));
        return count;
    }
};

TEST_P(CookThePieces, TheStoveHeatsThePanUntilThePiecesAreCooked)
{
    open("Apple_Roll_Level2");
    EXPECT_TRUE(currentScreen().hasInput()) << "the knob can be tapped at once";
    EXPECT_EQ(readOut(), "0 C");
    game->wait(1);

    mark();
    game->tap(knob());
    game->wait(0.4);
    EXPECT_FALSE(shows("AF_screen2_fire.png"));
    // Comes 0.4 s after the first tap; the single button sound expected below shows that it was
    // ignored.
    game->tap(knob());
    game->wait(0.1);
    EXPECT_TRUE(shows("AF_screen2_fire.png"));
    game->wait(1.5);
    EXPECT_EQ(readOut(), "100 C");
    EXPECT_NEAR(waitForInput(), 6.72, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}, {3.9, "Apple_Roll2.mp3"}}))
        << "a tap while the stove heats does nothing";

    mark();
    game->drag(at(140, 780), at(100, 300));
    EXPECT_NEAR(waitForInput(), 0.87, 0.07) << "let go beside the pan, the plate comes back";
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}}));
    EXPECT_EQ(countShown("AF_screen2_apple_pices"), 24);

    EXPECT_NEAR(dropIntoPan(at(140, 780)), 8.75, 0.07);
    Sounds tipped{{0, praise}};
    // The last of the ten comes at 0.75 + 9 * 0.4 = 4.35 s.
    for (int whoosh = 0; whoosh < 10; ++whoosh)
        tipped.push_back({0.75 + whoosh * 0.4, "whoo_came.mp3"});
    EXPECT_EQ(heard(), tipped);
    EXPECT_EQ(countShown("AF_screen2_apple_pices"), 24) << "all of them in the pan";
    EXPECT_FALSE(shows("FP_screen1_butter_plate.png"));

    EXPECT_NEAR(dropIntoPan(at(673, 726)), 8.4, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0.6, "pouring_juice.mp3"}, {5.6, "particle.mp3"}, {5.6, praise}}));
    EXPECT_TRUE(shows("AF_screen2_pan_lemon_juice.png"));

    // Taken from almost the same place as the juice, so this relies on the wait that ends the drop
    // before.
    EXPECT_NEAR(dropIntoPan(at(662, 735)), 7.6, 0.07);
    EXPECT_EQ(heard(), (Sounds{{1.6, "add_powder.mp3"}, {4.1, "particle.mp3"}, {4.1, praise}}));
    EXPECT_TRUE(shows("AF_screen2_pan_cinnamon.png"));

    game->down(spoon());
    mark();
    game->move(at(690, 160));
    game->circle(at(690, 160), {30, 20}, 1);
    EXPECT_EQ(heard(), Sounds{}) << "beside the pan the spoon only moves";
    game->lift();
    waitForInput();

    // The juice comes round to 360 degrees after three seconds, and the cinnamon must not jump then.
    float largestTurn = 0;
    std::optional<float> lastTurn;
    game->afterFrame = [&] {
        const float turn = game->find("AF_screen2_pan_cinnamon.png")->rotation();
        // The first frame has no earlier angle and counts as no turn. From 359.5 to 0.5 the
        // difference is 359, and the shorter way round, 1, is what counts.
        const float step = std::fmod(std::abs(turn - lastTurn.value_or(turn)), 360.F);
        largestTurn = std::max(largestTurn, std::min(step, 360 - step));
        lastTurn = turn;
    };
    stir(5);
    // Taken off before the second stir, so largestTurn covers the first one alone.
    game->afterFrame = nullptr;
    EXPECT_GT(lastTurn.value_or(0), 150);
    EXPECT_LE(largestTurn, 1.01F) << "the cinnamon turns smoothly";
    EXPECT_EQ(cookedShown(), 0);
    waitForInput();
    stir(7);
    const Sounds stirred = heard();
    const std::vector<double> stirring = timesOf(stirred, "yogurt.mp3");
    EXPECT_GE(stirring.size(), 5U);
    for (std::size_t i = 1; i < stirring.size(); ++i)
        EXPECT_GE(stirring[i] - stirring[i - 1], 0.99) << "at most once a second";
    const std::vector<double> burst = timesOf(stirred, "particle.mp3");
    ASSERT_EQ(burst.size(), 1U) << "the stirring goes on from where it was left";
    EXPECT_NEAR(burst.front(), 5, 0.1);
    EXPECT_EQ(cookedShown(), 24);
    EXPECT_FALSE(shows("AF_screen2_pan_lemon_juice.png")) << "the juice is taken up";

    waitForInput();
    EXPECT_NEAR(tap(knob()), 2, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}, {2, "particle.mp3"}, {2, praise}}));
    EXPECT_EQ(readOut(), "0 C");
    EXPECT_FALSE(shows("AF_screen2_fire.png"));

    mark();
    tapOn("BT_Level_Next.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    // Without the next screen in the list, all that can be checked is that this one no longer
    // takes touches.
    if (std::ranges::count(game::ScreenManager::names(), "Apple_Roll_Level3"))
        EXPECT_TRUE(reaches("Apple_Roll_Level3"));
    else
        EXPECT_FALSE(currentScreen().hasInput()) << "the screen is on its way out";
}

// Cooking darkens them; half-way from one look to the next they must not be darker than the next, as
// they were when both looks were half transparent over the dark pan.
TEST_P(CookThePieces, ThePiecesDoNotDimWhileTheyChangeFromOneDonenessToTheNext)
{
    open("Apple_Roll_Level2");
    game->wait(0.5);
    tap(knob());
    for (const Vec2 tool : {at(140, 780), at(673, 726), at(662, 735)})
        dropIntoPan(tool);

    game->down(spoon());
    game->slide(stirringSpot(), 0.1);
    // The looks fall at 0, 2.4, 5, 7.4 and 10.4 s of stirring, the last just past the 10 s that
    // cooking takes.
    const int raw = stirAndLook(0);
    const int halfWayToHalfCooked = stirAndLook(2.4);
    const int halfCooked = stirAndLook(2.6);
    const int halfWayToCooked = stirAndLook(2.4);
    const int cooked = stirAndLook(3);
    EXPECT_EQ(cookedShown(), 24);
    EXPECT_GT(raw, halfCooked);
    EXPECT_GT(halfCooked, cooked);
    // Allows two levels of brightness: with halfCooked at 140, the look before it may be 138 but
    // not 137.
    EXPECT_GE(halfWayToHalfCooked, halfCooked - 2);
    EXPECT_GE(halfWayToCooked, cooked - 2);
}

INSTANTIATE_TEST_SUITE_P(, CookThePieces, bothSizes, sizeName);

} // namespace
} // namespace test
