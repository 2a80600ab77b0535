// The web parts of the splash and closing screens against a promotion service on loopback.
#include "popups/PromotionService.h"

#include "engine/storage/Files.h"
#include "popups/RingAlert.h"

namespace test {
namespace {

class FeaturedGame : public PromotionTest
{
protected:
    const Sprite* frame() const { return game->find("web_New_Game_Frame.png"); }
    // The icon lies just behind the frame, the rays behind it.
    const Sprite* icon() const
    {
        // Found by its z of -1, since the frame has other children too. Needs a frame: callers
        // check frame() first.
        const auto found = std::ranges::find(frame()->children(), -1, &Node::z);
        return found == frame()->children().end() ? nullptr : dynamic_cast<const Sprite*>(found->get());
    }
};

TEST_F(FeaturedGame, TheLastEntryIsShownPulsingAndOpensItsStorePageOnceTheScreenIsReady)
{
    serveAll();
    launchOnline();
    ASSERT_TRUE(settle());
    // Entry 1 is the last of this feed, and the picture before it is not fetched.
    EXPECT_EQ(service.hits("/new/0.png"), 0);
    EXPECT_EQ(service.hits("/new/1.png"), 1);
    ASSERT_TRUE(frame());
    EXPECT_TRUE(state.isNewGameTextureLoaded);
    // The sprite shares the texture kept in the state, which is what lets a later visit show it
    // without a download.
    EXPECT_EQ(icon()->texture(), state.webNewGameTexture);
    EXPECT_TRUE(frame()->isBusy()) << "it pulses";

    tapOn("web_close.png");
    game->wait(1);
    // This tap falls within the intro, so it must come to nothing even though the frame is already
    // on the screen.
    mark();
    game->tap(spotOf(*frame()));
    EXPECT_THAT(hostRequests(), IsEmpty()) << "not before the play button is ready";
    ASSERT_TRUE(game->waitUntil([this] { return game->now() > 15.1 && currentScreen().hasInput(); }));
    mark();
    game->tap(spotOf(*frame()));
    EXPECT_THAT(hostRequests(), ElementsAre("showMoreApps https://store/new1"));

    // Kept for the rest of the run: the next visit asks for nothing.
    const int asked = service.hits(featuredPath);
    open("Splash");
    ASSERT_TRUE(frame());
    EXPECT_EQ(icon()->texture(), state.webNewGameTexture);
    // Gives an unwanted request time to reach the service before the count is compared.
    settle();
    EXPECT_EQ(service.hits(featuredPath), asked);
}

TEST_F(FeaturedGame, AnEmptyListAsksForAnIconWithNoAddressAndShowsNothing)
{
    serveAll();
    service.set(featuredPath, {.body = newGameFeed(service, 0)});
    launchOnline();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(state.isNewGameTextureLoaded);
    EXPECT_FALSE(frame());
    playOn();
}

class ClosingScreenPoster : public PromotionTest
{
protected:
    // Shows and closes the splash screen's first poster, which saves it.
    void closeFirstPoster()
    {
        serveAll();
        launchOnline();
        ASSERT_TRUE(settle());
        game->wait(1);
        tapOn("web_close.png");
        game->wait(1.2);
        // The closing screen goes by this stored flag. A failure here ends only the helper, not
        // the test that called it.
        ASSERT_TRUE(storedBool("isWebPosterLoadedInCache1"));
    }
    const game::RingAlert* popup() const
    {
        return dynamic_cast<const game::RingAlert*>(currentScreen().childByTag(game::WebPosterTag));
    }
};

TEST_F(ClosingScreenPoster, ShowsTheSavedPosterOfTheLastGroupClosedInsteadOfAnInterstitial)
{
    closeFirstPoster();
    open("LastScreen");
    game->wait(2);
    ASSERT_TRUE(popup());
    const Sprite* poster = popup()->poster();
    ASSERT_TRUE(poster && poster->isVisible() && poster->texture());
    EXPECT_EQ(poster->texture()->size, Vec2(768, 1024));
    EXPECT_FALSE(currentScreen().hasInput());
    // The poster takes the interstitial's place: a visit makes use of one or the other.
    EXPECT_THAT(hostRequests(), Not(Contains("loadChartboost")));

    game->tap(spotOf(*poster));
    EXPECT_THAT(hostRequests(), Not(Contains(HasSubstr("showMoreApps")))) << "it cannot be tapped";
    tapOn("web_close.png");
    game->wait(1);
    EXPECT_FALSE(popup());
    EXPECT_TRUE(currentScreen().hasInput());
    EXPECT_EQ(state.isWebPosterLoaded, game::WebPopupIdle) << "unchanged";
}

TEST_F(ClosingScreenPoster, ASavedPosterThatCannotBeReadIsForgottenAndGivesTheInputBack)
{
    closeFirstPoster();
    // The stored flag still promises a poster, so the screen tries the file and finds no picture
    // in it.
    ASSERT_TRUE(writeFile(files().writablePath("webPoster1.png"), "broken"));
    open("LastScreen");
    game->wait(2);
    EXPECT_FALSE(popup());
    EXPECT_FALSE(storedBool("isWebPosterLoadedInCache1"));
    EXPECT_EQ(state.AlertIndex, game::NoPoster);
    EXPECT_TRUE(currentScreen().hasInput());

    // The second visit is what shows the effect of the cleared flag: with no poster left, the
    // screen falls back on the interstitial.
    open("LastScreen");
    game->wait(2);
    EXPECT_THAT(hostRequests(), Contains("loadChartboost")) << "nothing saved any more";
}

} // namespace
} // namespace test
