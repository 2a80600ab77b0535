/*
 * Launches the game and checks what a launch leaves in the settings, the shared state and the log,
 * then how sound and clock behave when the game leaves the foreground and returns. A second
 * launch() within a test stands for the player's next start and reads back what was stored before
 * it. The lifecycle tests call mark() before the step they judge, so that heard() and reported()
 * speak of what follows it.
 */
#include "support/GameTest.h"

#include "app/GameApplication.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"

namespace test {
namespace {

using game::soundKey;
using game::videoUnlockKey;
using Music = Audio::Music;

using StartUp = GameTest;

TEST_F(StartUp, FirstLaunchStoresTheDefaults)
{
    launch();
    EXPECT_EQ(settings().getInt("getPosterTurnIndex"), 1);
    EXPECT_TRUE(settings().getBool(soundKey));
    EXPECT_TRUE(settings().getBool("isFirstTime"));
}

TEST_F(StartUp, LaterLaunchesKeepWhatThePlayerChose)
{
    launch();
    settings().setBool(soundKey, false);
    settings().setInt("getPosterTurnIndex", 4);
    launch();
    EXPECT_FALSE(settings().getBool(soundKey));
    EXPECT_EQ(settings().getInt("getPosterTurnIndex"), 4);
}

TEST_F(StartUp, EveryLaunchLocksTheFirst35VideoItemsAgain)
{
    launch();
    // Items 35 and 36 straddle the limit: after the second launch 35 is locked and 36 still
    // unlocked, so a limit off by one either way fails.
    for (const int item : {1, 35, 36, 80})
        settings().setBool(videoUnlockKey(item), true);
    launch();
    EXPECT_FALSE(settings().getBool(videoUnlockKey(1)));
    EXPECT_FALSE(settings().getBool(videoUnlockKey(35)));
    EXPECT_TRUE(settings().getBool(videoUnlockKey(36)));
    EXPECT_TRUE(settings().getBool(videoUnlockKey(80)));
}

TEST_F(StartUp, DebugIsOffAtEveryLaunch)
{
    // Set before the launch, so only the launch itself can have turned the flag off.
    state.isDebug = true;
    launch();
    EXPECT_FALSE(state.isDebug);
    open("Apple_Roll_Level1");
    EXPECT_FALSE(shows("BT_Level_Next.png"));
}

TEST_F(StartUp, TheSplashScreenRunsFirstWithoutATransition)
{
    launch();
    EXPECT_EQ(game->screen(), "Splash");
    EXPECT_FALSE(scenes().isChanging());
    EXPECT_THAT(reported(Topic::Screen), ElementsAre("Splash"));
}

struct Shape
{
    Vec2 size;
    game::Orientation orientation;
    const char* logged;
};

void PrintTo(const Shape& shape, std::ostream* out)
{
    *out << shape.logged << ' ' << shape.size.x << 'x' << shape.size.y;
}

class Orientation : public GameTest, public WithParamInterface<Shape>
{
};

TEST_P(Orientation, IsLandscapeOnlyWhenWiderThanHigh)
{
    launch({.size = GetParam().size});
    EXPECT_EQ(state.deviceOrientation, GetParam().orientation);
    const auto lines = reported(Topic::Log);
    EXPECT_THAT(lines, Contains(GetParam().logged));
    // Counts both words together, so the launch must log its one orientation once and not the
    // other as well. A square such as 768 x 768 is portrait; one more pixel of width makes it
    // landscape.
    EXPECT_EQ(std::ranges::count(lines, "Portrait") + std::ranges::count(lines, "Landscape"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    , Orientation,
    Values(Shape{tablet, game::Portrait, "Portrait"}, Shape{{768, 768}, game::Portrait, "Portrait"},
           Shape{{769, 768}, game::Landscape, "Landscape"}, Shape{{1024, 768}, game::Landscape, "Landscape"}),
    [](const auto& info) { return sizeName(TestParamInfo<Vec2>(info.param.size, info.index)); });

class Lifecycle : public GameTest
{
protected:
    void goAwayAndBack()
    {
        game->engine().enterBackground();
        game->wait(1);
        game->engine().enterForeground();
        game->frame();
    }

    // A launch on which nothing has started the music.
    void launchInSilence()
    {
        // The first launch is there to store the setting; the second then starts with the sound
        // already off.
        launch();
        settings().setBool(soundKey, false);
        launch();
        ASSERT_FALSE(audio().isMusicPlaying());
    }
};

TEST_F(Lifecycle, TheBackgroundPausesTheSoundAndStopsTheClock)
{
    open("Apple_Roll_Level1");
    ASSERT_EQ(audio().musicState(), Music::Playing);
    audio().loopEffect("knife_cut.mp3");

    game->engine().enterBackground();
    EXPECT_EQ(audio().musicState(), Music::Paused);
    EXPECT_FALSE(audio().isLooping());
    // Compared exactly below: two seconds of waiting must add nothing to the clock.
    const double then = game->now();
    mark();
    game->wait(2);
    EXPECT_EQ(game->now(), then);
    EXPECT_THAT(heard(), IsEmpty()) << "the screen's script stands still";
}

TEST_F(Lifecycle, ComingBackResumesTheMusicAndNoEffect)
{
    open("Apple_Roll_Level1");
    audio().loopEffect("knife_cut.mp3");
    mark();
    goAwayAndBack();
    EXPECT_EQ(audio().musicState(), Music::Playing);
    EXPECT_THAT(reported(Topic::Music), IsEmpty()) << "resumed, not started again";
    EXPECT_FALSE(audio().isLooping());
    // Gives a loop that came back late the time to be heard.
    game->wait(1);
    EXPECT_THAT(heard(), Not(Contains(Field(&Heard::sound, "knife_cut.mp3"))));
}

TEST_F(Lifecycle, ComingBackStartsTheMusicWhenNoneWasPlaying)
{
    launchInSilence();
    settings().setBool(soundKey, true);
    mark();
    goAwayAndBack();
    EXPECT_THAT(reported(Topic::Music), ElementsAre(game::musicFile));
    EXPECT_EQ(audio().musicState(), Music::Playing);
}

TEST_F(Lifecycle, WithTheSoundOffTheMusicStaysPaused)
{
    open("Apple_Roll_Level1");
    settings().setBool(soundKey, false);
    mark();
    goAwayAndBack();
    EXPECT_EQ(audio().musicState(), Music::Paused);

    // The second case has no music to resume, and coming back must not start any either. The mark
    // above still serves, as the sound is already off during these launches.
    launchInSilence();
    goAwayAndBack();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_THAT(reported(Topic::Music), IsEmpty());
}

} // namespace
} // namespace test
