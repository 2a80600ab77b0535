/*
 * Plays through the splash screen in two sizes, against the game's clock: the intro with its
 * sounds, then the play, sound, store and info buttons and the back key. The screen is deaf to
 * input until the intro ends at about 15 s, so each test passes through waitUntilReady() before it
 * expects a button to work. A mark starts a new count of sounds, requests and log lines, and the
 * expected times run from it. Popups take the input away and hand it back through signals in the
 * shared state, which the screen picks up a frame later.
 */
#include "support/GameTest.h"

#include "app/BuildSettings.h"
#include "app/Host.h"
#include "engine/storage/Settings.h"
#include "screens/GameScreen.h"

namespace test {
namespace {

// In seconds from launch.
constexpr double readyTime = 15.0;

class SplashScreen : public SizedGameTest
{
protected:
    // From launch until the play button takes touches.
    void waitUntilReady()
    {
        ASSERT_EQ(game->screen(), "Splash");
        // The time is the game's own and not the time waited: the first test gets here after some
        // 14.8 s and still expects 15.
        EXPECT_NEAR(waitForInput(), readyTime, 0.05);
    }
    void pressBack()
    {
        mark();
        game->back();
    }
    int alertsShown() const { return countShown("Alert_Exit"); }
};

TEST_P(SplashScreen, LoadsPlaysItsIntroAndLetsPlayOpenTheDishSelection)
{
    // Input is tried at 10 s and again at about 14.8 s, just before the end of the intro.
    game->wait(10);
    game->back();
    game->tap(onScreen(403, 490));
    game->wait(4.8);
    game->back();
    game->tap(onScreen(403, 490));
    EXPECT_FALSE(currentScreen().hasInput());
    EXPECT_EQ(alertsShown(), 0) << "no key nor touch counts before the intro ends";

    const auto tap = [](double time) { return Heard{time, "main panel tap.mp3"}; };
    const auto woosh = [](double time) { return Heard{time, "item go woosh.mp3"}; };
    const auto flyIn = [](double time) { return Heard{time, "whoo_came.mp3"}; };
    const auto pop = [](double time) { return Heard{time, "popup_story_open.mp3"}; };
    // The list is exact, order included. Nine taps 0.41 s apart end at 8 * 0.41 = 3.28, and six
    // wooshes half a second apart run from 5.1 to 7.6.
    EXPECT_THAT(heard(), ElementsAreArray<Heard>({
                             tap(0),
                             tap(0.41),
                             tap(0.82),
                             tap(1.23),
                             tap(1.64),
                             tap(2.05),
                             tap(2.46),
                             tap(2.87),
                             tap(3.28),
                             {3.68, "cake_tap.mp3"},
                             woosh(5.1),
                             woosh(5.6),
                             woosh(6.1),
                             woosh(6.6),
                             woosh(7.1),
                             woosh(7.6),
                             {8.1, "Char_jump.mp3"},
                             flyIn(11.5),
                             flyIn(11.75),
                             pop(12),
                             flyIn(12.5),
                             pop(12.5),
                             pop(12.5),
                             flyIn(13),
                             flyIn(13.5),
                             {14, "next_appear.mp3"},
                         }));
    EXPECT_THAT(reported(Topic::Music), ElementsAre("BackgroundMusic.mp3"));
    EXPECT_THAT(reported(Topic::Host), Contains("hideAd"));
    EXPECT_THAT(hostRequests(), IsEmpty());

    const Sprite* play = game->find("play_btn1.png");
    ASSERT_TRUE(play);
    EXPECT_FALSE(burstOn(*play, "successBlue.plist"));
    waitUntilReady();
    EXPECT_TRUE(shows("title1.png"));
    EXPECT_EQ(countShown("food_"), 5);
    EXPECT_FALSE(shows("loading_bg.png"));
    EXPECT_TRUE(burstOn(*play, "successBlue.plist")) << "play sparkles once it is ready";

    mark();
    tapOn("play_btn1.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_TRUE(burstOn(*play, "fW_Yellow.plist"));
    EXPECT_FALSE(state.isSplash);
    // Still on the splash screen 0.95 s after the tap. The 1 s pause and the half second of moving
    // in end at 1.5 s, within the 0.95 + 0.6 = 1.55 s allowed.
    EXPECT_FALSE(game->waitUntil([this] { return game->screen() != "Splash"; }, 0.95));
    EXPECT_TRUE(reaches("LevelSelect", 0.6)) << "a second after the tap, it moves in for half a second";
    EXPECT_EQ(state.isWebPosterLoaded, game::WebPopupIdle);
}

TEST_P(SplashScreen, MutingPausesTheMusicButLeavesTheEffectsAudible)
{
    waitUntilReady();
    mark();
    tapOn("BT_Sound.png");
    EXPECT_EQ(audio().musicState(), Audio::Music::Paused);
    EXPECT_EQ(audio().effectsVolume(), 1);
    EXPECT_FALSE(settings().getBool(game::soundKey));
    EXPECT_TRUE(shows("BT_Mute.png"));

    game->wait(0.5);
    tapOn("BT_Mute.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}, {0.55, "button.mp3"}}));
    EXPECT_THAT(reported(Topic::Music), ElementsAre("BackgroundMusic.mp3")) << "from its beginning";
    EXPECT_TRUE(settings().getBool(game::soundKey));

    // Back from the dish selection, the music plays on.
    tapOn("play_btn1.png");
    ASSERT_TRUE(reaches("LevelSelect"));
    mark();
    game->back();
    ASSERT_TRUE(reaches("Splash"));
    // No new start is logged, which tells playing on from starting over.
    EXPECT_THAT(reported(Topic::Music), IsEmpty());
    EXPECT_TRUE(shows("loading_bg.png")) << "every visit loads anew";
}

TEST_P(SplashScreen, StartsSilentWhenTheSoundWasSwitchedOff)
{
    // SetUp has launched the game already, so the setting is stored there and read by a second
    // launch.
    settings().setBool(game::soundKey, false);
    launch({.size = GetParam()});
    EXPECT_EQ(audio().musicState(), Audio::Music::Stopped);
    // A launch with the sound off silences the effects too, while muting in play leaves them at 1.
    EXPECT_EQ(audio().effectsVolume(), 0);
    waitUntilReady();
    EXPECT_TRUE(shows("BT_Mute.png"));
}

// Yes ends the game at once, or after the host's interstitial when it has one ready.
TEST_P(SplashScreen, TheBackKeyAsksWhetherToQuit)
{
    for (const bool hasInterstitial : {false, true}) {
        SCOPED_TRACE(hasInterstitial ? "with an interstitial" : "without");
        // The first pass ends by quitting, so the second needs a game of its own.
        launch({.size = GetParam()});
        waitUntilReady();
        pressBack();
        EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
        EXPECT_THAT(hostRequests(), ElementsAre("isAvailAd"));
        EXPECT_TRUE(shows("Alert_Exit2.png"));
        EXPECT_TRUE(shows("BT_Yes.png") && shows("BT_No.png"));
        // The host's answer comes as a callback while the alert is open. Without it the game takes
        // it that no interstitial is ready.
        if (hasInterstitial)
            game::callbacks::AvailAd();
        game->back();
        EXPECT_EQ(alertsShown(), 1) << "a second key opens no second alert";

        mark();
        tapOn("BT_Yes.png");
        EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
        if (!hasInterstitial) {
            EXPECT_TRUE(game->engine().hasQuit());
            EXPECT_THAT(reported(Topic::End), SizeIs(1));
            continue;
        }
        EXPECT_THAT(hostRequests(), ElementsAre("setValueForCheckScreen closeApp", "loadAdmob"));
        // The answer is used up once the interstitial has been asked for.
        EXPECT_FALSE(state.isAvail);
        game->wait(1);
        tapOn("BT_Yes.png");
        tapOn("BT_No.png");
        EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}})) << "it waits for the host, deaf";
        EXPECT_FALSE(game->engine().hasQuit());
        EXPECT_EQ(alertsShown(), 1);
        game::callbacks::endGame();
        // One frame for the game to act on the callback.
        game->frame();
        EXPECT_TRUE(game->engine().hasQuit());
    }
}

TEST_P(SplashScreen, NoClosesTheExitAlertAndGivesTheInputBack)
{
    waitUntilReady();
    pressBack();
    tapOn("BT_No.png");
    tapOn("BT_No.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}, {0.02, "button.mp3"}})) << "the second tap does nothing";
    // The popup signals its end through RingIndex, and the screen answers a frame later: it resets
    // the signal and takes input again. Waiting for hasInput() instead would miss the signal
    // itself.
    EXPECT_TRUE(game->waitUntil([] { return state.RingIndex == game::PopupClosed; }));
    EXPECT_NEAR(sinceMark(), 0.27, 0.04);
    EXPECT_EQ(alertsShown(), 0);
    game->frame();
    EXPECT_TRUE(currentScreen().hasInput());
    EXPECT_EQ(state.RingIndex, game::NoSignal);
    EXPECT_EQ(state.AlertIndexEx, game::NoAlert);

    pressBack();
    EXPECT_EQ(alertsShown(), 1) << "and it opens again";
}

TEST_P(SplashScreen, RateAndMoreGamesOpenTheStore)
{
    game::buildSettings.ownStorePageUrl = "https://store.example/dessert-kitchen";
    game::buildSettings.storeSearchUrl = "https://store.example/maker";
    waitUntilReady();
    mark();
    tapOn("BT_Rateus_splash.png");
    game->wait(0.5);
    tapOn("BT_More_Game.png");
    EXPECT_THAT(hostRequests(), ElementsAre("showMoreApps https://store.example/dessert-kitchen"));
    EXPECT_EQ(heard().size(), 2U) << "offline, more games only clicks";

    // With this index at 2 the same button opens the store search, offline too.
    state.isPlayGoogleAccountIndex = 2;
    mark();
    game->wait(0.5);
    tapOn("BT_More_Game.png");
    EXPECT_THAT(hostRequests(), ElementsAre("showMoreApps https://store.example/maker"));
}

// The social alert pops in, opens each page a moment after its button is pressed, and closes slowly.
TEST_P(SplashScreen, TheInfoButtonOpensTheSocialLinks)
{
    game::buildSettings.socialUrls = {"https://social.example/one", "",
                                      "https://video.example/maker?sub_confirmation=1",
                                      "https://maker.example/privacy"};
    waitUntilReady();
    mark();
    tapOn("BT_info.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}, {0, "popup_open.mp3"}}));
    EXPECT_FALSE(currentScreen().hasInput());
    // At half a second the panel is still growing, so this press on the close button must be lost;
    // the next taps wait until about 1.5 s.
    game->wait(0.5);
    tapOn("web_close.png");
    EXPECT_EQ(heard().size(), 2U) << "no touch counts while the panel grows";
    EXPECT_TRUE(shows("social_media_alert.png"));

    game->wait(1.0);
    // Keeps the log lines about opened pages and drops the rest, so other log lines cannot upset
    // the comparison.
    const auto opened = [this] {
        auto lines = reported(Topic::Log);
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("Opening "); });
        return lines;
    };
    const std::pair<const char*, std::vector<std::string>> links[] = {
        {"BT_facebook.png", {"Opening https://social.example/one"}},
        {"BT_twitter.png", {}},
        {"BT_youtube.png", {"Opening https://video.example/maker?sub_confirmation=1"}},
        {"privacy.png", {"Opening https://maker.example/privacy"}},
    };
    for (const auto& [button, pages] : links) {
        mark();
        // Two taps in a row must open one page at most. Nothing is due 0.4 s after them; 0.1 s
        // later the half second is up.
        tapOn(button);
        tapOn(button);
        game->wait(0.4);
        EXPECT_THAT(opened(), IsEmpty()) << button;
        game->wait(0.1);
        EXPECT_EQ(opened(), pages) << button << ": once, half a second after the tap";
        EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}})) << button;
    }

    mark();
    game->wait(0.5);
    tapOn("web_close.png");
    EXPECT_EQ(heard(), (Sounds{{0.5, "button.mp3"}}));
    game->wait(1.4);
    EXPECT_FALSE(shows("social_media_alert.png")) << "gone 1.4 s after the tap";
    // Closing has two stages: the panel is gone 1.4 s after the tap, the dark backdrop at 1.9 s.
    // The tap came 0.5 s after the mark, so that is 2.4 s on its clock.
    EXPECT_TRUE(shows("black_screen.png"));
    EXPECT_TRUE(game->waitUntil([this] { return !shows("black_screen.png"); }));
    EXPECT_NEAR(sinceMark(), 0.5 + 1.9, 0.05);
    // The screen needs one frame after the backdrop is gone to take its input back.
    game->frame();
    EXPECT_TRUE(currentScreen().hasInput());
    EXPECT_EQ(state.AlertIndexEx, game::NoAlert);
}

INSTANTIATE_TEST_SUITE_P(, SplashScreen, bothSizes, sizeName);

} // namespace
} // namespace test
