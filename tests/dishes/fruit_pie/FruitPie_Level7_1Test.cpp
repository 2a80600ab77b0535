/*
 * Checks the strip from which the cutter for the pie's top is chosen. The choice is kept in
 * FP_MoldIndex, which a tap on an open cutter sets at once, while Next follows a second later. The
 * first test goes from the strip's opening scroll through a locked cutter and its video to the
 * next screen; the second checks how long an unlock lasts. The fixture does not open the screen,
 * so that a test can change the settings beforehand.
 */
#include "support/GameTest.h"

#include "app/Host.h"
#include "engine/storage/Settings.h"
#include "screens/GameScreen.h"

namespace test {
namespace {

class ChooseTheCutter : public SizedGameTest
{
protected:
    void SetUp() override
    {
        SizedGameTest::SetUp();
        // No test here chooses cutter 4, so a 4 read back later means that no tap has changed the
        // choice.
        state.FP_MoldIndex = 4;
    }

    static std::string cutter(int number) { return formatted("FP_screen7_mold_%d.png", number); }

    Vec2 cutterSpot(int number) const
    {
        const Sprite* sprite = game->find(cutter(number));
        EXPECT_TRUE(sprite) << "cutter " << number << " is not on show";
        return sprite ? spotOf(*sprite) : Vec2{};
    }

    // Where the strip shows cutter n when it has not scrolled.
    static Vec2 firstPlace(int number) { return onScreen(0, 300) + at(225 + 475 * (number - 1), 275); }

    // Taps an unlocked cutter: the mark is the tap.
    void choose(int number)
    {
        // The spot is read just before the tap because the strip scrolls and a cutter has no fixed
        // place.
        const Vec2 spot = cutterSpot(number);
        mark();
        game->tap(spot);
    }

    static Sounds chosen() { return {{0, "button.mp3"}, {1, "particle.mp3"}, {1, praise}}; }
};

TEST_P(ChooseTheCutter, TheStripShowsItsCuttersAndATapOnAnOpenOneChoosesIt)
{
    open("FruitPie_Level7_1");
    // Subtracting sinceMark() makes this a wait until 1.5 s after the mark, however much has
    // passed already.
    game->wait(1.5 - sinceMark());
    EXPECT_TRUE(shows(cutter(6)) && !shows(cutter(1))) << "the strip scrolls along by itself";
    // The line starts at 2.5 s and lasts 1.08 s, to 3.58 s, so a tap at 3.3 s falls while it is
    // being spoken.
    game->wait(3.3 - sinceMark());
    game->tap(cutterSpot(2));
    EXPECT_EQ(state.FP_MoldIndex, 4) << "before the line has been spoken, a cutter does not answer";
    EXPECT_NEAR(waitForInput(), 1.5 + 1 + 1.08, 0.07);
    EXPECT_EQ(heard(), (Sounds{{2.5, "FruitPie7.mp3"}}));
    EXPECT_EQ(cutterSpot(1).x, firstPlace(1).x) << "and is back at its start";
    EXPECT_EQ(countShown("video_bigbtn.png"), 1) << "on the one odd cutter in view";
    EXPECT_FALSE(nextShows());

    // The first cutter waits for its video, which the host grants in its own time.
    mark();
    game->tap(cutterSpot(1));
    game->wait(1);
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_EQ(hostRequests(), (std::vector<std::string>{"loadAdcolony_Reward"}));
    // This is the number whose unlock key the other test sets by hand to open the same cutter.
    EXPECT_EQ(state.requestVideoItemIndex, 21);
    EXPECT_EQ(state.FP_MoldIndex, 4);
    EXPECT_FALSE(nextShows());
    // The test plays the host's part here: this callback reports the video as watched, and the
    // lock goes in the frames that follow.
    game::callbacks::myCppFunction();
    game->frame();
    game->frame();
    EXPECT_EQ(countShown("video_bigbtn.png"), 0);
    EXPECT_EQ(state.FP_MoldIndex, 4) << "the unlock chooses nothing";

    choose(1);
    EXPECT_EQ(state.FP_MoldIndex, 1);
    EXPECT_NEAR(waitForInput(), 1, 0.07) << "Next is there";
    EXPECT_TRUE(nextShows());
    EXPECT_EQ(heard(), chosen());

    // The choice can change until Next is pressed.
    for (int drags = 0; drags < 10 && !(shows(cutter(6)) && cutterSpot(6).x < onScreen(600, 0).x); ++drags)
        slowDrag(onScreen(600, 500), onScreen(100, 500));
    // The drags stop once cutter 6 is well inside the window, or after ten. It has no lock, so one
    // tap chooses it and replaces cutter 1.
    choose(6);
    EXPECT_EQ(state.FP_MoldIndex, 6);
    EXPECT_NEAR(waitForInput(), 1, 0.07);
    EXPECT_EQ(heard(), chosen());

    mark();
    tapOn("BT_Level_Next.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_TRUE(reaches("FruitPie_Level7_2"));
    EXPECT_TRUE(shows(cutter(6))) << "the cutter chosen is the one that cuts";
}

// The launch locks the cutters again, even those whose videos were watched.
TEST_P(ChooseTheCutter, AVideoWatchedOpensItsCutterUntilTheGameIsStartedAgain)
{
    // The unlock is written after the launch in SetUp(), which would have cleared it, and before
    // the screen opens.
    settings().setBool(game::videoUnlockKey(21), true);
    open("FruitPie_Level7_1");
    waitForInput();
    EXPECT_EQ(countShown("video_bigbtn.png"), 0);
    choose(1);
    EXPECT_EQ(state.FP_MoldIndex, 1);
    EXPECT_NEAR(waitForInput(), 1, 0.07);
    EXPECT_EQ(heard(), chosen());
    EXPECT_THAT(hostRequests(), IsEmpty());

    // A second launch stands for starting the game again; the lock is back although nothing here
    // has removed the key.
    launch({.size = GetParam()});
    open("FruitPie_Level7_1");
    waitForInput();
    EXPECT_EQ(countShown("video_bigbtn.png"), 1);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(, ChooseTheCutter, bothSizes, sizeName);

} // namespace test
