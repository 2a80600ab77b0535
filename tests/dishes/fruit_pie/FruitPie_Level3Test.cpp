/*
 * Plays the step in which a pastry sheet is laid in a tin and its overhang cut off at the upper
 * edge, then at the lower. The one test taps fixed design points in that order, with a tap out of
 * turn before each right one, and checks sounds, pictures and waits. Times count from the last
 * mark, so a tap that is to be timed has to follow mark() at once.
 */
#include "support/GameTest.h"

#include "screens/GameScreen.h"

namespace test {
namespace {

class LineTheTin : public SizedGameTest
{
protected:
    void SetUp() override
    {
        SizedGameTest::SetUp();
        open("FruitPie_Level3");
    }

    Vec2 sheet() const { return at(373, 649); }
    Vec2 upperEdge() const { return at(375, 645); }
    Vec2 lowerEdge() const { return at(359, 332); }

    // Taps and returns how long it is until the next tap counts.
    double tap(Vec2 point)
    {
        mark();
        game->tap(point);
        return waitForInput();
    }
};

TEST_P(LineTheTin, TheSheetIsLaidInAndTrimmedAtTheUpperEdgeFirst)
{
    // The wait for input counts from the opening, so the 2.84 s include these 1.5 s.
    game->wait(1.5);
    game->tap(sheet());
    EXPECT_NEAR(waitForInput(), 2.84, 0.07) << "a tap while the sheet comes in does nothing";
    EXPECT_EQ(heard(), (Sounds{{1, "FruitPie3.mp3"}}));
    EXPECT_THAT(hostRequests(), Contains("loadAdmob"));
    EXPECT_FALSE(shows("FP_screen3_mold_dough5.png"));

    mark();
    game->tap(lowerEdge());
    EXPECT_TRUE(heard().empty()) << "the sheet must go in first";
    EXPECT_NEAR(tap(sheet()), 1.3, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "whoo_came.mp3"}, {0.5, "particle.mp3"}, {0.5, praise}}));
    for (const char* part : {"FP_screen3_mold_dough5.png", "FP_screen3_mold_dough3.png",
                             "FP_screen3_mold_dough4.png", "FP_screen3_mold_line.png"})
        EXPECT_TRUE(shows(part)) << part;
    EXPECT_TRUE(game->waitUntil([this] { return countShown("Indication_Hand.png") == 1; }, 0.6))
        << "a hand pulses at the upper edge";

    // The early tap is made under its own mark, since tap() sets a new one and would drop whatever
    // had been heard.
    mark();
    game->tap(lowerEdge());
    EXPECT_TRUE(heard().empty()) << "the upper edge comes first";
    EXPECT_NEAR(tap(upperEdge()), 1.0, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "whoo_came.mp3"}}));
    EXPECT_FALSE(shows("FP_screen3_mold_dough4.png")) << "the upper overhang has gone";
    EXPECT_TRUE(shows("FP_screen3_mold_dough3.png"));

    mark();
    game->tap(upperEdge());
    EXPECT_TRUE(heard().empty()) << "the upper edge is trimmed already";
    game->tap(lowerEdge());
    game->wait(1.6);
    EXPECT_EQ(heard(), (Sounds{{0, "whoo_came.mp3"}, {0.7, "particle.mp3"}, {0.7, praise}}));
    EXPECT_TRUE(shows("FP_screen3_mold_dough5.png")) << "the pastry lies in the tin";
    EXPECT_FALSE(shows("FP_screen3_mold_dough3.png") || shows("FP_screen3_mold_line.png"));
    EXPECT_FALSE(shows("BT_Level_Next.png")) << "the screen moves on by itself";
    EXPECT_FALSE(currentScreen().hasInput());
    // The old screen still stands at 1.6 s, and the next check allows 0.2 s more, so the change
    // must fall between 1.6 and 1.8 s.
    EXPECT_EQ(game->screen(), "FruitPie_Level3");
    EXPECT_TRUE(reaches("FruitPie_Level4", 0.2)) << "1.7 s after the last tap";
}

INSTANTIATE_TEST_SUITE_P(, LineTheTin, bothSizes, sizeName);

} // namespace
} // namespace test
