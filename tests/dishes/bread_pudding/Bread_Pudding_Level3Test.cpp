#include "support/GameTest.h"

#include "app/ScreenManager.h"
#include "screens/GameScreen.h"

namespace test {
namespace {

class CutTheBread : public SizedGameTest
{
protected:
    Vec2 loaf() const { return at(460, 468); }
    Vec2 plate() const { return at(128, 641); }

    // The two strokes down and the one across, each tapped as soon as its knife answers. The mark is
    // the moment of the last tap.
    void dice()
    {
        mark();
        game->tap(at(520, 460));
        game->wait(1);
        game->tap(at(470, 400));
        game->wait(2.1 - sinceMark());
        EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}, {0.3, "knife_cut.mp3"}}))
            << "a knife answers only when its stroke is over";
        EXPECT_TRUE(shows("BP_screen3_bread_cut_2.png"));
        EXPECT_TRUE(shows("BP_screen3_bread_cut_3.png")) << "the first slice slides off";
        game->wait(3.05 - sinceMark());
        game->tap(at(395, 425));
        // The lying knife answers half a second before it shows, and its guide must then stay away.
        game->wait(1.52);
        EXPECT_FALSE(shows("FP_screen4_knife2.png"));
        game->tap(at(445, 490));
        game->wait(2.1);
        EXPECT_TRUE(shows("BP_screen3_bread_cut_9.png"));
        EXPECT_FALSE(shows("BP_screen3_Cutting_line1.png"));
    }

    // Takes the diced loaf and brings it over the plate at once: the mark is the moment of the drop.
    void carryToPlate()
    {
        game->down(loaf());
        game->move(at(600, 300));
        mark();
        game->move(plate());
        game->lift();
    }
};

TEST_P(CutTheBread, TwoLoavesAreDicedAndCarriedToThePlate)
{
    open("Bread_Pudding_Level3");
    EXPECT_TRUE(currentScreen().hasInput()) << "the menu works at once";
    EXPECT_THAT(hostRequests(), Not(Contains("loadAdmob")));
    game->wait(2.55 - sinceMark());
    game->tap(at(520, 460));
    EXPECT_EQ(heard(), (Sounds{{0.7, "Bread_Pudding3.mp3"}})) << "the knife waits for the end of the voice";
    EXPECT_TRUE(shows("BP_screen3_Cutting_line.png"));
    game->wait(0.2);

    dice();
    game->waitUntil([this] { return currentScreen().hasInput() && shows("BP_screen2_bread_plate.png"); });
    game->wait(0.8);

    // Let go beside the plate, the cubes go back onto the board without a sound.
    mark();
    game->drag(loaf(), at(650, 200));
    const double letGo = sinceMark();
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}}));
    EXPECT_NEAR(waitForInput() - letGo, 0.3 + 0.3, 0.07);
    EXPECT_EQ(game->find("BP_screen3_bread_cut_9.png")->position(), loaf());

    carryToPlate();
    EXPECT_NEAR(waitForInput(), 0.3 + 1 + 0.7 + 0.3, 0.07) << "the next loaf comes in";
    EXPECT_EQ(heard(), (Sounds{{0.3, "particle.mp3"}, {0.3, praise}}));
    EXPECT_EQ(countShown("BP_screen2_bread_piece_"), 6);
    EXPECT_TRUE(shows("BP_screen3_bread_cut_1.png"));
    EXPECT_EQ(game->find("BP_screen3_Cutting_line.png")->position(), at(462, 452));

    dice();
    game->wait(0.7);
    carryToPlate();
    game->wait(2.25);
    EXPECT_EQ(countShown("BP_screen2_bread_piece_"), 12) << "both loaves on the plate";
    EXPECT_EQ(heard(), (Sounds{{0.3, "particle.mp3"}, {0.3, praise}}));
    EXPECT_EQ(game->screen(), "Bread_Pudding_Level3") << "not yet";
    EXPECT_THAT(reported(Topic::Log), Not(Contains(HasSubstr("Bread_Pudding_Level4"))));
    EXPECT_FALSE(shows("BT_Level_Next.png")) << "the screen moves on by itself";
    if (std::ranges::count(game::ScreenManager::names(), "Bread_Pudding_Level4"))
        EXPECT_TRUE(reaches("Bread_Pudding_Level4", 0.5));
    else {
        game->wait(0.1);
        EXPECT_THAT(reported(Topic::Log), Contains("There is no screen Bread_Pudding_Level4"));
    }
}

INSTANTIATE_TEST_SUITE_P(, CutTheBread, bothSizes, sizeName);

} // namespace
} // namespace test
