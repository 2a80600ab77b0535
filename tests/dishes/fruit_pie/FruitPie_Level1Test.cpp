/*
 * Plays the dough screen in two halves: four ingredients carried to the bowl, then a spoon that
 * stirs them into a ball. The spoon is held out once the butter is in, so the stirring test first
 * runs through all four drops. Stirring moves the dough through seven pictures, at most one a
 * second, and the count survives letting go. The tests begin while the screen is still coming in
 * and wait for input before they take the first tool.
 */
#include "support/GameTest.h"

#include "screens/GameScreen.h"

namespace test {
namespace {

class MakeTheDough : public SizedGameTest
{
protected:
    void SetUp() override
    {
        SizedGameTest::SetUp();
        open("FruitPie_Level1");
    }

    Vec2 flourBag() const { return at(580, 458); }
    Vec2 waterJug() const { return at(609, 492); }
    Vec2 saltShaker() const { return at(584, 475); }
    Vec2 butterPlate() const { return at(591, 442); }
    Vec2 spoon() const { return at(471, 593); }
    Vec2 bowl() const { return at(226, 610); }

    // Takes a tool and brings it onto the bowl at once: the mark is the moment of the drop. Returns how
    // long it is until the next tool can be taken.
    double dropIntoBowl(Vec2 from, Vec2 onto)
    {
        // Taken before the mark, so the button sound of picking up a tool does not appear in what
        // is heard after the drop.
        game->down(from);
        mark();
        game->move(onto);
        game->lift();
        return waitForInput();
    }

    void putEverythingIn()
    {
        // Needs a freshly opened screen. Each drop waits until the next tool can be taken, so the
        // spoon is ready when this returns.
        waitForInput();
        dropIntoBowl(flourBag(), bowl());
        dropIntoBowl(waterJug(), bowl());
        dropIntoBowl(saltShaker(), bowl());
        dropIntoBowl(butterPlate(), at(206, 698));
    }

    Vec2 spoonSpot() const
    {
        // The spoon has one picture in the hand and another at rest. The held one is tried first,
        // and one of the two has to be on show.
        const Sprite* held = game->find("FP_screen1_mix_spoon1.png");
        return spotOf(held ? *held : *game->find("FP_screen1_mix_spoon.png"));
    }

    std::vector<double> timesOf(const std::string& sound) const
    {
        std::vector<double> times;
        for (const Heard& each : heard())
            if (each.sound == sound)
                times.push_back(each.time);
        return times;
    }
};

TEST_P(MakeTheDough, FourIngredientsAreTippedIntoTheBowlOneAfterAnother)
{
    EXPECT_NEAR(waitForInput(), 3.45, 0.07) << "the bag comes in and the line is spoken first";
    EXPECT_EQ(heard(), (Sounds{{0.7, "FruitPie1.mp3"}}));
    EXPECT_THAT(hostRequests(), IsEmpty()) << "no interstitial is asked for";

    mark();
    game->drag(flourBag(), at(650, 200));
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_TRUE(shows("FP_screen1_flour.png")) << "while it is held, until it is back";
    // The drag itself takes 0.3 s, sliding back 0.5 s, and input returns 0.3 s after that.
    EXPECT_NEAR(waitForInput(), 0.3 + 0.5 + 0.3, 0.07) << "let go beside the bowl, the bag comes back";
    EXPECT_TRUE(shows("FP_screen1_flour_shadow.png"));

    // Input comes back 2.8 s after the burst at 5.6. For the water and the salt that gap is 2 s,
    // and for the butter 3.2 s.
    EXPECT_NEAR(dropIntoBowl(flourBag(), bowl()), 8.4, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0.6, "add_powder.mp3"}, {5.6, "particle.mp3"}, {5.6, praise}}));
    EXPECT_FALSE(audio().isLooping()) << "the powder stops with the stream";
    EXPECT_TRUE(shows("FP_screen1_bowl_flour.png"));
    EXPECT_FALSE(shows("FP_screen1_flour_shadow.png")) << "the bag has gone";

    EXPECT_NEAR(dropIntoBowl(waterJug(), bowl()), 8.4, 0.07);
    EXPECT_EQ(heard(), (Sounds{{1.2, "pouring_juice.mp3"}, {6.4, "particle.mp3"}, {6.4, praise}}));
    EXPECT_TRUE(shows("FP_screen1_bowl_flour1.png")) << "the flour is wet";

    EXPECT_NEAR(dropIntoBowl(saltShaker(), bowl()), 6.1, 0.07);
    EXPECT_EQ(heard(), (Sounds{{1.6, "add_powder.mp3"}, {4.1, "particle.mp3"}, {4.1, praise}}));
    EXPECT_TRUE(shows("FP_screen1_bowl_salt.png"));

    mark();
    game->drag(butterPlate(), at(650, 200));
    EXPECT_NEAR(waitForInput(), 1.1, 0.07);
    // Counts names by their opening, which the four pieces share on the plate and in the bowl. The
    // check that the plate has gone is what tells the two apart later.
    EXPECT_EQ(countShown("FP_screen1_bowl_butter"), 4) << "all four still on the plate";
    EXPECT_NEAR(dropIntoBowl(butterPlate(), at(206, 698)), 6.8, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0.5, "whoo_came.mp3"},
                               {1, "whoo_came.mp3"},
                               {1.5, "whoo_came.mp3"},
                               {2, "whoo_came.mp3"},
                               {3.6, "particle.mp3"},
                               {3.6, praise}}));
    EXPECT_EQ(countShown("FP_screen1_bowl_butter"), 4) << "in the bowl now";
    EXPECT_FALSE(shows("FP_screen1_butter_plate.png"));
    EXPECT_TRUE(shows("FP_screen1_mix_spoon.png")) << "the spoon is held out";
}

TEST_P(MakeTheDough, SixSecondsOfStirringMakeABallAndNextLeadsToTheRolling)
{
    putEverythingIn();
    game->down(spoon());
    game->move(at(430, 540));
    EXPECT_TRUE(shows("FP_screen1_bowl_mix_ani1.png")) << "at the first touch of the dough";
    EXPECT_TRUE(shows("FP_screen1_mix_spoon1.png"));
    EXPECT_FALSE(shows("FP_screen1_bowl_flour.png") || shows("FP_screen1_bowl_butter1.png"));
    EXPECT_FALSE(shows("Indication_Hand.png"));
    // The first picture came with the touch, the second follows after one second and the third
    // after two, so 2.5 s end on picture 3.
    game->circle(at(430, 540), {40, 30}, 2.5);
    mark();
    game->lift();
    EXPECT_TRUE(shows("FP_screen1_bowl_mix_ani3.png")) << "one more picture a second";
    EXPECT_NEAR(waitForInput(), 0.8, 0.07) << "let go, the spoon goes back and is pointed at";
    EXPECT_TRUE(shows("FP_screen1_mix_spoon.png"));
    EXPECT_TRUE(shows("FP_screen1_bowl_mix_ani3.png")) << "the dough stays as it was";
    // A moment later one touch of the bowl thickens it again, and the swing it starts stays when let go.
    game->wait(1);
    // More than a second has passed since picture 3, so the next one is due at once and a touch of
    // 0.1 s is enough for picture 4.
    game->down(spoon());
    game->slide(at(430, 540), 0.1);
    game->lift();
    const Sprite* dough = game->find("FP_screen1_bowl_mix_ani4.png");
    ASSERT_TRUE(dough);
    game->wait(1);
    EXPECT_TRUE(dough->flippedX()) << "the dough stays mirrored as the spoon left it";
    waitForInput();

    mark();
    game->down(spoon());
    game->move(at(650, 300));
    EXPECT_LT((spoonSpot() - spoon()).length(), 0.01F) << "out of the bowl's reach the spoon stays";
    game->slide(at(430, 540), 0.2);
    // The slide reaches the bowl at about 0.2 s and brings picture 5; pictures 6 and 7 follow at
    // 1.2 and 2.2, where the first burst is expected. The circling runs on well past that, so the
    // finish and Next have to work with the finger still down.
    game->circle(at(430, 540), {40, 30}, 5);
    const std::vector<double> stirring = timesOf("yogurt.mp3");
    ASSERT_GE(stirring.size(), 2U);
    // Compares neighbours, which needs at least two entries; the assertion above makes sure of
    // them.
    for (std::size_t each = 1; each < stirring.size(); ++each)
        EXPECT_GE(stirring[each] - stirring[each - 1], 1.55) << "the spoon is heard at most so often";
    const std::vector<double> bursts = timesOf("particle.mp3");
    ASSERT_EQ(bursts.size(), 2U);
    EXPECT_NEAR(bursts[0], 2.2, 0.07) << "three more pictures take two seconds, the first at once";
    EXPECT_NEAR(bursts[1] - bursts[0], 1.2, 0.02) << "then Next shows, once the spoon has gone";
    EXPECT_TRUE(shows("FP_screen1_bowl_mix_ani7.png"));
    EXPECT_FALSE(shows("FP_screen1_mix_spoon.png") || shows("FP_screen1_mix_spoon1.png"));
    EXPECT_TRUE(currentScreen().hasInput());
    game->lift();

    mark();
    tapOn("BT_Level_Next.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_TRUE(reaches("FruitPie_Level2", 1));
}

INSTANTIATE_TEST_SUITE_P(, MakeTheDough, bothSizes, sizeName);

} // namespace
} // namespace test
