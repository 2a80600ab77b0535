/*
 * Plays the bread step of the apple roll through simulated touches and checks pictures, sounds and
 * times. The slices go from the plate to the board, four cuts trim the stack, the stack goes back
 * to the plate, and then the slices are rolled flat one at a time. Each stage can be reached only
 * through the one before it, so the tests share fixture helpers that play the early stages. Times
 * count from the last mark(), so a test sets the mark just before the action it measures.
 */
#include "support/GameTest.h"

#include "screens/GameScreen.h"

namespace test {
namespace {

class TrimAndFlatten : public SizedGameTest
{
protected:
    void SetUp() override
    {
        SizedGameTest::SetUp();
        open("Apple_Roll_Level3");
    }

    // A point of the plate that has slid in, from the lower left of its picture.
    static Vec2 onPlate(float x, float y) { return at(110, 648) + (Vec2{x, y} - Vec2{140, 80}) * at(0, 1).y; }

    // The spots come in drawing order, so back() is the slice on top. The tests rely on that order
    // both when they pick the next slice to drag and when they compare the whole list.
    std::vector<Vec2> plateSlicesShown() const
    {
        std::vector<Vec2> spots;
        for (const Sprite* sprite : game->visibleSprites())
            if (sprite->pictureName() == "AF_screen3_bread_0.png")
                spots.push_back(spotOf(*sprite));
        return spots;
    }

    int heardCount(const std::string& sound) const
    {
        return static_cast<int>(std::ranges::count(heard(), sound, &Heard::sound));
    }

    // The number of rolling sounds depends on how long the pin moves, so they are dropped before
    // the rest is compared by position.
    Sounds heardButRolling() const
    {
        Sounds sounds = heard();
        std::erase_if(sounds, [](const Heard& each) { return each.sound == "roll_dough.mp3"; });
        return sounds;
    }

    // Taps a knife and returns how long it is until the next can be tapped.
    double cut(float x, float y)
    {
        mark();
        game->tap(at(x, y));
        return waitForInput();
    }

    // Takes the pin and rolls it to and fro over the slice, then lets go.
    void roll(double seconds)
    {
        game->down(at(380, 285));
        game->slide(at(450, 470), 0.2);
        rollOn(seconds);
        game->lift();
    }

    void rollOn(double seconds)
    {
        // Each leg lasts 0.25 s and the last is cut short: 0.3 s gives one leg of 0.25 and one of
        // 0.05. The tiny tolerance keeps a rounding error in the seconds from adding an extra leg
        // of almost no length.
        for (int leg = 0; leg * 0.25 < seconds - 1e-6; ++leg)
            game->slide(at(leg % 2 ? 500 : 400, 470), std::min(0.25, seconds - leg * 0.25));
    }

    // How far the upper part of the slice on the board, which the pin rolling low leaves free, is
    // from the colour of the board beside it.
    int sliceAgainstBoard() const
    {
        // Nine samples are averaged so that the grain of the bread at a single point does not
        // decide the result. The pin has to be held low, around y = 410, or it would cover the
        // sampled points.
        const Image screen = game->engine().capture();
        int sums[3] = {};
        for (const float x : {420, 450, 480})
            for (const float y : {500, 525, 550}) {
                const Color colour = around(screen, at(x, y));
                sums[0] += colour.r;
                sums[1] += colour.g;
                sums[2] += colour.b;
            }
        const Color slice{static_cast<std::uint8_t>(sums[0] / 9), static_cast<std::uint8_t>(sums[1] / 9),
                          static_cast<std::uint8_t>(sums[2] / 9), 255};
        return distance(slice, around(screen, at(640, 440)));
    }

    void layTheSlicesOnTheBoard()
    {
        // Three drags at most, so a slice that refuses to leave the plate fails the check below
        // instead of looping for ever. With one slice already laid, the empty plate ends the loop
        // after two.
        for (int slice = 0; slice < 3 && !plateSlicesShown().empty(); ++slice) {
            game->drag(plateSlicesShown().back(), at(387, 440));
            waitForInput();
        }
        // A failed ASSERT returns from this helper alone; the calling test carries on.
        ASSERT_TRUE(plateSlicesShown().empty());
    }

    void trimTheSlices()
    {
        // The knives have to be tapped in this order, and each cut must give input back before the
        // next tap counts.
        EXPECT_NEAR(cut(580, 470), 3.3, 0.07);
        EXPECT_NEAR(cut(350, 470), 3.0, 0.07);
        EXPECT_NEAR(cut(480, 400), 2.3, 0.07);
        EXPECT_NEAR(cut(480, 615), 2.9, 0.07);
    }
};

TEST_P(TrimAndFlatten, TheTopSliceOfThePlateIsTakenAndAMissedOneGoesBack)
{
    EXPECT_NEAR(waitForInput(), 4.81, 0.07);
    EXPECT_EQ(heard(), (Sounds{{1.7, "Apple_Roll3.mp3"}}));
    EXPECT_TRUE(shows("Indication_Hand.png"));

    // Slices 0 and 2 both lie under this point, and 2 is drawn over 0.
    mark();
    game->drag(onPlate(110, 70), at(650, 900));
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}}));
    EXPECT_NEAR(waitForInput(), 0.3 + 0.6, 0.07) << "it glides back, and then the hand points again";
    EXPECT_THAT(plateSlicesShown(), ElementsAre(onPlate(91, 84), onPlate(196, 86), onPlate(135, 60)))
        << "back in its place and its size, under none of the others";
    EXPECT_TRUE(shows("Indication_Hand.png"));

    mark();
    game->down(onPlate(110, 70));
    game->slide(at(387, 440));
    // This and the sounds are checked before lift(), which proves that reaching the board lays the
    // slice, not letting it go.
    EXPECT_EQ(countShown("AF_screen3_bread_1.png"), 1) << "laid on the board before the finger lifts";
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}, {0.15, "particle.mp3"}, {0.15, praise}}));
    game->lift();
    EXPECT_THAT(plateSlicesShown(), ElementsAre(onPlate(91, 84), onPlate(196, 86)));

    waitForInput();
    mark();
    // The point has to be one that the top slice alone covered, otherwise a slice below would be
    // picked up and heard.
    game->drag(onPlate(135, 30), at(387, 440));
    EXPECT_TRUE(heard().empty()) << "where the slice lay that went, nothing is left to take";
    layTheSlicesOnTheBoard();
    EXPECT_EQ(countShown("AF_screen3_bread_1.png"), 3);
}

TEST_P(TrimAndFlatten, TwoKnivesCutFourCrustsOffEverySlice)
{
    waitForInput();
    layTheSlicesOnTheBoard();
    mark();
    EXPECT_NEAR(cut(580, 470), 3.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}, {0.3, "knife_cut.mp3"}}));
    EXPECT_FALSE(audio().isLooping()) << "the cut's loop stops 1.2 s after it starts";
    EXPECT_TRUE(shows("FP_screen4_knife1.png"));
    // One tap cuts the whole stack, so every crust picture appears three times, once for each
    // slice.
    EXPECT_EQ(countShown("AF_screen3_bread_3.png"), 3);

    EXPECT_NEAR(cut(350, 470), 3.0, 0.07);
    EXPECT_NEAR(cut(480, 400), 2.3, 0.07);
    EXPECT_NEAR(cut(480, 615), 2.9, 0.07);
    EXPECT_EQ(countShown("AF_screen3_bread_10.png"), 3);
    for (const char* crust : {"AF_screen3_bread_3.png", "AF_screen3_bread_5.png", "AF_screen3_bread_7.png",
                              "AF_screen3_bread_9.png"})
        EXPECT_EQ(countShown(crust), 3) << crust;

    game->drag(at(453, 465), at(650, 250));
    EXPECT_TRUE(currentScreen().hasInput()) << "a missed stack snaps back at once";
    EXPECT_FALSE(shows("Indication_Hand.png"));
    EXPECT_EQ(countShown("AF_screen3_bread_10.png"), 3);

    mark();
    game->drag(at(453, 465), at(110, 648));
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}, {0.2, "particle.mp3"}, {0.2, praise}}));
    EXPECT_EQ(countShown("AF_screen3_bread.png"), 3) << "the trimmed slices lie on the plate";
    game->wait(1.5);
    EXPECT_EQ(countShown("AF_screen3_bread_9.png"), 0) << "the crusts have jumped off the board";
    // The wait is counted from the mark and not from this call, so the 1.5 s already spent above
    // are part of the 4.7.
    EXPECT_NEAR(waitForInput(), 0.2 + 4.5, 0.07);
}

TEST_P(TrimAndFlatten, ThreeSlicesAreRolledFlatAndNextAsksForTheFilling)
{
    waitForInput();
    layTheSlicesOnTheBoard();
    trimTheSlices();
    game->drag(at(453, 465), at(110, 648));
    waitForInput();

    mark();
    game->down(at(380, 285));
    // The grain switches between pictures, so it is looked for in every frame and one sighting is
    // enough.
    bool turns = false;
    for (int frame = 0; frame < 30; ++frame) {
        game->move(at(frame % 2 ? 300 : 460, 180));
        turns = turns || shows("FP_screen2_roller1.png");
    }
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}})) << "below the slice the pin does not roll";
    EXPECT_TRUE(turns) << "but its grain turns";
    game->slide(at(450, 470), 0.2);
    mark();
    game->wait(1);
    EXPECT_TRUE(heard().empty()) << "a pin held still does not roll";

    // Strokes count every 0.2 s and the first was made when the pin came onto the slice: 24 so far.
    mark();
    // Strokes fall at 0, 0.2 and so on up to 4.4 s, which makes 23, and with the earlier one 24.
    // The next is due at 4.6 s, that is 0.1 s after the following mark.
    rollOn(4.5);
    EXPECT_EQ(heardCount("particle.mp3"), 0) << "not flat after 24 strokes";
    ASSERT_GE(heard().size(), 2);
    EXPECT_EQ(heard().at(0), (Heard{0, "roll_dough.mp3"}));
    // The stroke at 0.2 s is silent because it comes less than 0.3 s after the first sound. So the
    // sounds fall 0.4 s apart, the last at 4.4 s, and the stroke at 4.6 s is silent too.
    EXPECT_EQ(heard().at(1), (Heard{0.4, "roll_dough.mp3"})) << "at most once in 0.3 s";
    mark();
    rollOn(0.3);
    game->lift();
    // The 25th stroke comes too soon after the last rolling sound for one of its own.
    EXPECT_EQ(heard(), (Sounds{{0.1 + 0.2, "particle.mp3"}, {0.1 + 0.2, praise}}));
    EXPECT_NEAR(waitForInput(), 0.1 + 2.3, 0.07) << "the flat slice has gone, and comes back as the next";

    // The next keeps what it was rolled while the pin is let go.
    roll(2.5);
    mark();
    EXPECT_NEAR(waitForInput(), 0.3 + 0.3, 0.07) << "the pin goes back to rest, and is pointed at";
    // One hold of 2.5 s makes about 13 strokes, short of the 25 needed; two holds together pass
    // that number.
    roll(2.5);
    EXPECT_EQ(heardCount("particle.mp3"), 1) << "flat with the strokes of both holds";
    waitForInput();

    mark();
    roll(6);
    waitForInput();
    const Sounds end = heardButRolling();
    // The entries are read by position below, so the count is asserted first: the pick-up, then
    // burst and praise for the flat slice, then burst and praise for Next.
    ASSERT_EQ(end.size(), 5);
    EXPECT_EQ(end.at(1).sound, "particle.mp3");
    EXPECT_EQ(end.at(3), (Heard{end.at(1).time + 3.2, "particle.mp3"})) << "Next is shown";
    EXPECT_EQ(end.at(4), (Heard{end.at(1).time + 3.2, praise}));
    EXPECT_NEAR(sinceMark(), end.at(3).time, 0.02) << "and input comes back with it";
    EXPECT_TRUE(shows("AF_screen3_bread_11.png")) << "the last flat slice stays on the board";
    EXPECT_FALSE(shows("FP_screen2_roller.png") || shows("FP_screen2_roller1.png")) << "the pin has gone";

    mark();
    tapOn("BT_Level_Next.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    const bool isThere = reaches("Apple_Roll_Level3_1", 1);
    EXPECT_TRUE(isThere || std::ranges::count(reported(Topic::Log), "There is no screen Apple_Roll_Level3_1"))
        << "Next asks for the filling, whether or not that screen has been built";
}

// Half-way, the flat look over the slice must not let the board show through both.
TEST_P(TrimAndFlatten, TheSliceKeepsItsColourWhileItIsRolledFlat)
{
    waitForInput();
    layTheSlicesOnTheBoard();
    trimTheSlices();
    game->drag(at(453, 465), at(110, 648));
    waitForInput();

    game->down(at(380, 285));
    game->slide(at(400, 410), 0.2);
    const int unrolled = sliceAgainstBoard();
    int leg = 0;
    const auto rollLow = [&] { game->slide(at(leg++ % 2 ? 400 : 500, 410), 0.25); };
    // Ten legs of 0.25 s are 2.5 s, or about 13 of the 25 strokes, which is roughly half-way.
    while (leg < 10)
        rollLow();
    const int halfFlat = sliceAgainstBoard();
    mark();
    // The limit of 40 legs ends the loop if the slice never becomes flat, and the ASSERT then
    // reports it.
    while (heardCount("particle.mp3") == 0 && leg < 40)
        rollLow();
    ASSERT_EQ(heardCount("particle.mp3"), 1) << "the slice is flat";
    // Board showing through would bring the slice's colour nearer to the board's and lower the
    // distance. If it were 60 unrolled and 40 flat, half-way it would have to be at least 35.
    EXPECT_GE(halfFlat, std::min(unrolled, sliceAgainstBoard()) - 5);
}

// Every test runs once for each entry of bothSizes, which is why points go through at() instead of
// being used as they stand.
INSTANTIATE_TEST_SUITE_P(, TrimAndFlatten, bothSizes, sizeName);

} // namespace
} // namespace test
