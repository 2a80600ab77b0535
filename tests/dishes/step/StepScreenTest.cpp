// The frame that every step shares, played on the apple roll's first.
#include "support/GameTest.h"

#include "engine/storage/Settings.h"
#include "screens/GameScreen.h"

namespace test {
namespace {

class StepFrame : public SizedGameTest
{
protected:
    void SetUp() override
    {
        SizedGameTest::SetUp();
        open("Apple_Roll_Level1");
        // Taps count only once the screen takes input, so each test starts after that moment.
        waitForInput();
    }

    void openMenu()
    {
        tapOn("BT_Menu.png");
        // The menu ignores taps while it moves; 0.25 s lets it finish before a button in it is
        // used.
        game->wait(0.25);
    }
};

TEST_P(StepFrame, TheMenuFansOutHomeAndSoundAndFoldsThemBack)
{
    mark();
    tapOn("BT_Menu.png");
    // The second tap falls 0.1 s into the movement. Had it counted, there would be a second click,
    // and the buttons would not be out at 0.25 s.
    game->wait(0.1);
    tapOn("BT_Menu.png");
    game->wait(0.15);
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}})) << "the menu is locked while it moves";
    ASSERT_TRUE(shows("BT_Home.png") && shows("BT_Sound.png"));
    EXPECT_EQ(spotOf(*game->find("BT_Home.png")), onScreen(178, 950));
    EXPECT_EQ(spotOf(*game->find("BT_Sound.png")), onScreen(288, 950));

    tapOn("BT_Menu.png");
    game->wait(0.25);
    EXPECT_FALSE(shows("BT_Home.png") || shows("BT_Sound.png"));
    EXPECT_TRUE(shows("BT_Menu.png"));
}

// Unlike on the screens round the dishes, muting a step silences its effects as well as the music.
TEST_P(StepFrame, TheSoundButtonSilencesMusicAndEffectsAndTheNextStepKeepsThatSetting)
{
    openMenu();
    tapOn("BT_Sound.png");
    EXPECT_FALSE(settings().getBool("isSound"));
    EXPECT_EQ(audio().musicState(), Audio::Music::Paused);
    EXPECT_EQ(audio().effectsVolume(), 0);

    // The second step must take the setting over as it opens: nothing is tapped between here and
    // the checks but the menu, and the button already shows BT_Mute.png.
    open("Apple_Roll_Level2");
    game->wait(0.5);
    openMenu();
    EXPECT_TRUE(shows("BT_Mute.png"));
    EXPECT_EQ(audio().effectsVolume(), 0);
    EXPECT_EQ(audio().musicState(), Audio::Music::Paused);

    tapOn("BT_Mute.png");
    EXPECT_TRUE(settings().getBool("isSound"));
    EXPECT_EQ(audio().musicState(), Audio::Music::Playing);
    EXPECT_EQ(audio().effectsVolume(), 1);
    // Setting, music and effects change at once, while the button's picture is looked at only
    // after half a second.
    game->wait(0.5);
    EXPECT_TRUE(shows("BT_Sound.png"));
}

TEST_P(StepFrame, HomeGoesBackToTheDishSelection)
{
    openMenu();
    // Marked after the menu has opened, so its click is not among the sounds.
    mark();
    tapOn("BT_Home.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_TRUE(reaches("LevelSelect"));
}

INSTANTIATE_TEST_SUITE_P(, StepFrame, bothSizes, sizeName);

} // namespace
} // namespace test
