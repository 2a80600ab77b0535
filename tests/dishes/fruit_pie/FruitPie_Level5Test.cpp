/*
 * Plays the mixing of the pie filling from the first plate of fruit to the Next button.
 * Fruit_Number, set before the screen opens, decides which plates come; after them follow flour,
 * sugar, cinnamon, lemon rubbed on a grater, juice and the spoon. The helpers set the mark at the
 * drop or at the touch, and waits and sounds count from there. The order of the calls is the order
 * of the step, because a tool can be taken only once waitForInput() has seen the one before it
 * through. The second test covers slots that bring no plate.
 */
#include "support/GameTest.h"

#include "app/ScreenManager.h"
#include "dishes/step/StepScreen.h"

namespace test {
namespace {

class MixTheFilling : public SizedGameTest
{
protected:
    // As the slicing leaves them.
    void openWith(std::array<int, 4> fruits)
    {
        state.Fruit_Number = fruits;
        open("FruitPie_Level5");
    }

    // A design point that follows the table up a tall screen.
    Vec2 onTable(float x, float y) const
    {
        const auto& screen = currentScreen();
        // The shift is the height a screen has beyond its even scaling: with scaleFactorY 1.2 and
        // scaleFactorMin 1 it is 0.2 * 428 = 85.6 points, and with equal factors it is nothing.
        return at(x, y) + Vec2{0, (screen.scaleFactorY - screen.scaleFactorMin) * 428};
    }

    // This member hides the free function of the same name, hence the qualified call below. A
    // missing picture fails the test but still gives a point, the origin, so the moves after it go
    // on.
    Vec2 spotOf(const std::string& pictureName) const
    {
        const Sprite* sprite = game->find(pictureName);
        EXPECT_TRUE(sprite) << pictureName << " is not on show";
        return sprite ? replay::spotOf(*sprite) : Vec2{};
    }

    // Takes a tool and brings it over its place at once: the mark is the moment of the drop. Returns how
    // long it is until the next tool can be taken.
    double tipOut(const std::string& tool, Vec2 onto)
    {
        // The tool is picked up before the mark, so the sound of the pick-up stays out of what
        // heard() returns for the drop.
        game->down(spotOf(tool));
        mark();
        game->move(onto);
        game->lift();
        return waitForInput();
    }

    // Rubs the lemon up and down on the grater; the mark is the touch.
    void rub(double seconds)
    {
        // The lemon is looked up anew for each rub, as it lies wherever the last one left it. The
        // circle's centre is 30 points lower and its upright radius is 30, so the path reaches up
        // to the lemon's own spot and spans 60 points in height but only 20 across.
        const Vec2 lemon = spotOf("FP_screen5_lemon.png");
        mark();
        game->down(lemon);
        game->circle(lemon - Vec2{0, 30}, {10, 30}, seconds);
        game->lift();
    }

    // Takes the spoon into the bowl and stirs; the mark is the touch.
    void stir(double seconds)
    {
        // The slide from the spoon's rest takes 0.1 s of the time since the mark, so stir(5.9)
        // holds the touch for 6 s.
        const Vec2 bowl = onTable(394, 441);
        mark();
        game->down(onTable(384, 848));
        game->slide(bowl, 0.1);
        game->circle(bowl, {80, 60}, seconds);
        game->lift();
    }

    // Only the exact file name counts. The times run from the last mark, so they must be read
    // before the next one is set.
    std::vector<double> timesOf(const std::string& sound) const
    {
        std::vector<double> times;
        for (const Heard& each : heard())
            if (each.sound == sound)
                times.push_back(each.time);
        return times;
    }

    static Sounds tippedOffThePlate()
    {
        // Twelve pieces leave 0.4 s apart, the first at 0.4 + 0.4 = 0.8 s and the last at 0.4 +
        // 4.8 = 5.2 s, the moment of the burst and the praise.
        Sounds sounds;
        for (int piece = 1; piece <= 12; ++piece)
            sounds.push_back({0.4 + piece * 0.4, "whoo_came.mp3"});
        sounds.insert(sounds.end(), {{5.2, "particle.mp3"}, {5.2, praise}});
        return sounds;
    }
};

TEST_P(MixTheFilling, ThreePlatesOfFruitAndFourIngredientsAreStirredIntoTheFilling)
{
    // Slots 1 to 3 hold the fruits of the three plates, in the order in which they come.
    openWith({0, 1, 5, 7});
    EXPECT_NEAR(waitForInput(), 0.7 + 3.05 + 0.3, 0.07) << "the plate comes in and the line is spoken";
    EXPECT_EQ(heard(), (Sounds{{0.7, "FruitPie5.mp3"}}));
    EXPECT_EQ(countShown("FP_screen4_1_1.png"), 6);
    EXPECT_EQ(countShown("FP_screen4_1_2.png"), 6);
    EXPECT_EQ(countShown("FP_screen4_5"), 0) << "the other fruits wait for their turn";
    EXPECT_THAT(hostRequests(), ElementsAre("loadAdmob"));

    // The mark is set before the drag here, so the pick-up sound is heard at 0, unlike in
    // tipOut().
    mark();
    game->drag(spotOf("FP_screen5_fruit_plate_shadow.png"), onTable(650, 300));
    EXPECT_NEAR(waitForInput(), 0.3 + 0.5 + 0.3, 0.07) << "let go beside the bowl, the plate comes back";
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_EQ(countShown("FP_screen4_1_"), 12) << "with all its pieces";

    // Three different points over the bowl show that a plate need not be dropped on one exact
    // spot. The wait is the same 7.5 s after the last plate, when the flour comes instead of
    // another plate.
    const std::array<Vec2, 3> plateDrops = {onTable(307, 585), onTable(434, 672), onTable(329, 795)};
    for (const Vec2 drop : plateDrops) {
        EXPECT_NEAR(tipOut("FP_screen5_fruit_plate_shadow.png", drop), 5.2 + 1.3 + 0.7 + 0.3, 0.07);
        EXPECT_EQ(heard(), tippedOffThePlate()) << "piece by piece, and the next plate comes";
    }
    EXPECT_EQ(countShown("FP_screen4_1_"), 12);
    EXPECT_EQ(countShown("FP_screen4_5_"), 12);
    EXPECT_EQ(countShown("FP_screen4_7_"), 12) << "all in the bowl";

    const Vec2 overBowl = onTable(392, 695);
    EXPECT_NEAR(tipOut("FP_screen1_flour_shadow.png", overBowl), 8.4, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0.6, "add_powder.mp3"}, {5.6, "particle.mp3"}, {5.6, praise}}));
    EXPECT_NEAR(tipOut("FP_screen5_sugar_bowl_back.png", overBowl), 8.4, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0.6, "add_powder.mp3"}, {5.6, "particle.mp3"}, {5.6, praise}}));
    EXPECT_FALSE(shows("FP_screen5_sugar.png")) << "the sugar bowl is empty";
    EXPECT_NEAR(tipOut("FP_screen5_cinnamon_shadow.png", overBowl), 5.1 + 1.2 + 0.3, 0.07)
        << "the lemon comes after the grater";
    EXPECT_EQ(heard(), (Sounds{{1.6, "add_powder.mp3"}, {4.1, "particle.mp3"}, {4.1, praise}}));
    for (const char* layer :
         {"FP_screen5_bowl_flour.png", "FP_screen5_bowl_sugar.png", "FP_screen5_bowl_cinnamon.png"})
        EXPECT_TRUE(shows(layer)) << layer;

    EXPECT_NEAR(tipOut("FP_screen5_lemon.png", onTable(332, 619)), 0.5 + 0.3, 0.07)
        << "the lemon lies on the grater";
    EXPECT_THAT(heard(), IsEmpty());
    // A patch takes about 2.4 s of rubbing. These 1.5 s leave it unfinished, so the next rub
    // brings the burst after only 0.9 s; the second patch is then done in one go, at 2.4 s of a 3
    // s rub.
    rub(1.5);
    EXPECT_EQ(heard(), (Sounds{{0, "scrubber.mp3"}, {0.77, "scrubber.mp3"}}))
        << "the lemon is taken up without a sound";
    EXPECT_NEAR(waitForInput(), 1.5 + 0.5 + 0.3, 0.1) << "let go, the rub can go on after a moment";
    rub(1.2);
    const std::vector<double> bursts = timesOf("particle.mp3");
    ASSERT_EQ(bursts.size(), 1U) << "the first patch is rubbed on from where it was left";
    EXPECT_NEAR(bursts.front(), 0.9, 0.1);
    EXPECT_NEAR(waitForInput(), 0.9 + 1 + 0.3, 0.1) << "the grater moves on for the second patch";
    rub(3);
    EXPECT_EQ(timesOf("particle.mp3").size(), 1U);
    EXPECT_EQ(countShown("FP_screen5_bowl_lemon_zest.png"), 2);
    EXPECT_NEAR(waitForInput(), 2.4 + 0.5 + 0.7 + 0.3, 0.1) << "the grater goes, and the juice comes";

    EXPECT_NEAR(tipOut("FP_screen5_lemon_bottle_shadow.png", overBowl), 8.4, 0.1);
    EXPECT_EQ(heard(), (Sounds{{0.6, "pouring_juice.mp3"}, {5.6, "particle.mp3"}, {5.6, praise}}));

    // The spoon is led down the right side, at x 730 against the bowl's 394, so that its path does
    // not cross the bowl.
    mark();
    game->down(onTable(384, 848));
    game->slide(onTable(730, 848), 0.1);
    game->slide(onTable(730, 100), 0.2);
    game->circle(onTable(730, 100), {30, 20}, 1);
    game->lift();
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}})) << "beside the bowl the spoon only moves";
    EXPECT_TRUE(shows("FP_screen4_7_1.png")) << "the fruit lies as it was tipped in";
    // The spoon must be free to take again before the stirring starts; how long that lasts is not
    // checked.
    waitForInput();

    // The first go flours the fruit but does not finish it. The second, 8 s long, ends at about
    // 7.6 s, which shows that the 5.9 s before it were kept.
    stir(5.9);
    EXPECT_EQ(countShown("FP_screen4_7_1_1.png"), 6) << "the stirred fruit is floured";
    EXPECT_FALSE(shows("FP_screen4_7_1.png"));
    EXPECT_THAT(timesOf("particle.mp3"), IsEmpty());
    waitForInput();
    stir(8);
    waitForInput();
    const std::vector<double> scrubbing = timesOf("scrubber.mp3");
    for (std::size_t i = 1; i < scrubbing.size(); ++i)
        EXPECT_GE(scrubbing[i] - scrubbing[i - 1], 0.75) << "at most once in 0.76 s";
    const std::vector<double> ending = timesOf("particle.mp3");
    ASSERT_EQ(ending.size(), 2U) << "the stirring goes on from where it was left";
    EXPECT_NEAR(ending[0], 7.6, 0.2);
    EXPECT_NEAR(ending[1] - ending[0], 1, 0.07) << "the spoon goes away before Next shows";
    EXPECT_EQ(countShown("FP_screen4_1_1_3.png") + countShown("FP_screen4_1_2_3.png"), 12) << "glazed";
    EXPECT_FALSE(shows("FP_screen5_bowl_lemon_zest.png")) << "all is stirred in";

    mark();
    tapOn("BT_Level_Next.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    // The next screen can be awaited only if the manager knows its name. Without it, the sign that
    // Next was taken is that input is off.
    if (std::ranges::count(game::ScreenManager::names(), "FruitPie_Level6"))
        EXPECT_TRUE(reaches("FruitPie_Level6"));
    else
        EXPECT_FALSE(currentScreen().hasInput()) << "the screen is on its way out";
}

TEST_P(MixTheFilling, ASlotWithoutAFruitBringsNoPlate)
{
    // Slot 1 holds 0 and slot 3 holds 12, and neither brings a plate: once fruit 2 has been tipped
    // out, the flour follows directly.
    openWith({0, 0, 2, 12});
    EXPECT_NEAR(waitForInput(), 4.05, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0.7, "FruitPie5.mp3"}})) << "the line comes with the first plate there is";
    EXPECT_EQ(countShown("FP_screen4_2_"), 12);

    EXPECT_NEAR(tipOut("FP_screen5_fruit_plate_shadow.png", onTable(434, 672)), 7.5, 0.07);
    EXPECT_EQ(heard(), tippedOffThePlate());
    EXPECT_TRUE(shows("FP_screen1_flour_shadow.png")) << "the flour comes next";

    // The cast throws if the current screen is not a StepScreen. From here makeMove() plays the
    // rest, called again each time the condition is tested, until Next is visible or the limit of
    // 120 runs out.
    const auto& step = dynamic_cast<const game::StepScreen&>(currentScreen());
    EXPECT_TRUE(game->waitUntil(
        [&] {
            makeMove(*game);
            return step.nextButton->isVisible();
        },
        120));
    EXPECT_EQ(countShown("FP_screen4_2_1_3.png") + countShown("FP_screen4_2_2_3.png"), 12);
}

INSTANTIATE_TEST_SUITE_P(, MixTheFilling, bothSizes, sizeName);

} // namespace
} // namespace test
