/*
 * Checks the dish selection in two sizes: turning its four pages, choosing a dish, the menu and
 * the ways out. Each test starts on the first page, and a helper reads the page from the title's
 * picture, which follows a turn at the screen's next one-second tick. Tests therefore wait 1 s or
 * more after a turn before they look or tap. Times are measured from the latest mark.
 */
#include "support/GameTest.h"

#include "app/BuildSettings.h"
#include "engine/effects/Particles.h"
#include "engine/storage/Settings.h"
#include "screens/GameScreen.h"

namespace test {
namespace {

class DishSelection : public SizedGameTest
{
protected:
    void SetUp() override
    {
        SizedGameTest::SetUp();
        open("LevelSelect");
    }

    // Tries the title pictures of the four pages in turn; null means that none of them is on the
    // screen.
    const Sprite* title() const
    {
        for (int page = 1; page <= 4; ++page)
            if (const Sprite* sprite = game->find(formatted("BT_level_%d_1.png", page)))
                return sprite;
        return nullptr;
    }
    const Sprite* arrow(const char* name) const { return game->find(name); }
};

TEST_P(DishSelection, ArrowsTurnThePagesAndTheTitleFollowsOnTheNextTick)
{
    ASSERT_TRUE(title());
    EXPECT_EQ(title()->pictureName(), "BT_level_1_1.png");
    EXPECT_EQ(arrow("BT_Scroll_privious.png")->opacity(), 100);
    EXPECT_EQ(arrow("BT_Scroll_next.png")->opacity(), 255);

    mark();
    tapOn("BT_Scroll_privious.png");
    EXPECT_EQ(heard(), Sounds{}) << "the arrow at the end does nothing";

    // Stops 0.05 s short of that tick, so the tap lands before it and the title must still be the
    // old one.
    game->wait(0.95 - sinceMark()); // the first tick comes 1 s after set-up
    mark();
    tapOn("BT_Scroll_next.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_EQ(title()->pictureName(), "BT_level_1_1.png") << "not yet";
    game->wait(1);
    EXPECT_EQ(title()->pictureName(), "BT_level_2_1.png");
    EXPECT_EQ(arrow("BT_Scroll_privious.png")->opacity(), 255);

    // A swipe turns the page too; on the last page the next arrow fades.
    for (int page = 3; page <= 4; ++page) {
        game->drag(onScreen(560, 500), onScreen(200, 500));
        game->wait(1.1);
        EXPECT_EQ(title()->pictureName(), formatted("BT_level_%d_1.png", page));
    }
    EXPECT_EQ(arrow("BT_Scroll_next.png")->opacity(), 100);
}

// The apple roll's name is the longest, so its first step waits a little longer.
TEST_P(DishSelection, EachDishSaysItsNameSparklesAndOpensItsFirstStep)
{
    struct Dish
    {
        // Also the number in the button's picture and the value that loadingScreenTag takes.
        int page;
        const char* voice;
        double wait;
        const char* firstStep;
    };
    const Dish dishes[] = {
        {1, "fruit_pie.mp3", 1.0, "FruitPie_Level1"},
        {2, "bred_pudding.mp3", 1.0, "Bread_Pudding_Level1"},
        {3, "apple_french roll.mp3", 1.22, "Apple_Roll_Level1"},
    };
    for (const Dish& dish : dishes) {
        SCOPED_TRACE(dish.firstStep);
        // Leftovers of an earlier dish, which opening the screen has to reset.
        state.Fruit_Number = {0, 4, 5, 6};
        state.Total_Roll = 2;
        open("LevelSelect");
        EXPECT_EQ(state.Fruit_Number, (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_EQ(state.Total_Roll, 0);

        // Opening starts at page 1, so page 3 takes two turns.
        for (int turn = 1; turn < dish.page; ++turn) {
            tapOn("BT_Scroll_next.png");
            game->wait(1.1);
        }
        mark();
        // Four sounds come from three inputs: the first tap gives the click, the voice and the
        // sparkle, the second gives none, and the back key adds one more click without leaving the
        // screen.
        game->tap(onScreen(384, 540));
        game->tap(onScreen(384, 540));
        game->back();
        EXPECT_EQ(heard(),
                  (Sounds{{0, "button.mp3"}, {0, dish.voice}, {0, "particle.mp3"}, {0.05, "button.mp3"}}))
            << "a second tap does nothing, and the back key only clicks";
        EXPECT_EQ(state.loadingScreenTag, dish.page);

        // The burst hangs from the button and is drawn above everything else.
        const Sprite* button = game->find(formatted("BT_level_%d.png", dish.page));
        ASSERT_TRUE(button);
        const Particles* burst = burstOn(*button, "success.plist");
        ASSERT_TRUE(burst);
        EXPECT_EQ(burst->globalZ(), 1);

        EXPECT_TRUE(game->waitUntil([&] { return game->screen() == dish.firstStep; }));
        EXPECT_NEAR(sinceMark(), dish.wait, 0.05);
    }
}

TEST_P(DishSelection, TheFourthPageOpensTheOtherGameAndKeepsItsTouch)
{
    game::buildSettings.otherAppStoreUrl = "https://example.org/other";
    for (int turn = 0; turn < 3; ++turn) {
        tapOn("BT_Scroll_next.png");
        game->wait(1.1);
    }
    mark();
    game->tap(onScreen(384, 560));
    // The request is due between 0.15 and 0.25 s after the tap, so it is looked for on both sides.
    game->wait(0.15);
    EXPECT_EQ(hostRequests(), std::vector<std::string>{});
    game->wait(0.1);
    EXPECT_EQ(hostRequests(), (std::vector<std::string>{"showMoreApps https://example.org/other"}));
    EXPECT_TRUE(currentScreen().hasInput());
    EXPECT_EQ(game->screen(), "LevelSelect");
}

TEST_P(DishSelection, MutingPausesTheMusicAndLeavesTheVoicesAudible)
{
    tapOn("BT_Menu.png");
    game->wait(0.5);
    tapOn("BT_Sound.png");
    EXPECT_FALSE(settings().getBool("isSound"));
    EXPECT_EQ(audio().musicState(), Audio::Music::Paused);
    EXPECT_TRUE(shows("BT_Mute.png"));
    // Muting here pauses the music and does not touch the effects volume, which is what keeps the
    // voices audible.
    EXPECT_EQ(audio().effectsVolume(), 1);

    tapOn("BT_Mute.png");
    EXPECT_TRUE(settings().getBool("isSound"));
    EXPECT_EQ(audio().musicState(), Audio::Music::Playing);
}

TEST_P(DishSelection, HomeAndTheBackKeyGoToTheSplashScreen)
{
    mark();
    game->back();
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_TRUE(reaches("Splash"));

    // The first way out has left the screen, so it is opened again for the menu's home button.
    open("LevelSelect");
    tapOn("BT_Menu.png");
    game->wait(0.5);
    tapOn("BT_Home.png");
    EXPECT_TRUE(reaches("Splash"));
}

INSTANTIATE_TEST_SUITE_P(, DishSelection, bothSizes, sizeName);

} // namespace
} // namespace test
