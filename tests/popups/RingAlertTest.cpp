// The web poster against a real service on loopback: its rotation, its saved pictures, and what it
// does with replies that are of no use.
#include "popups/PromotionService.h"

#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "popups/RingAlert.h"

namespace test {
namespace {

class WebPoster : public PromotionTest
{
protected:
    // On show, with a picture other than the placeholder.
    const Sprite* poster() const
    {
        // With no poster on the screen the cast gives null, and so does this method. A poster that
        // exists but is not among the visible sprites counts as none too.
        const auto* alert =
            dynamic_cast<const game::RingAlert*>(currentScreen().childByTag(game::WebPosterTag));
        const Sprite* shown = alert ? alert->poster() : nullptr;
        return shown && std::ranges::count(game->visibleSprites(), shown) ? shown : nullptr;
    }
    bool showsPicture() const
    {
        // Compares with the placeholder's texture from the cache, so a poster that is on show but
        // still waits for its picture, or failed to get it, does not count.
        const Sprite* shown = poster();
        return shown && shown->texture() && shown->texture() != textures().get("web_posterPortrait.png");
    }
    void closePoster()
    {
        tapOn("web_close.png");
        game->wait(1.2);
    }
    // Launches, lets the poster come, drop in and be saved.
    void launchAndSettle()
    {
        launchOnline();
        // Real time for the transfers comes first; the second of game time after it is for the
        // drop and the save.
        ASSERT_TRUE(settle());
        game->wait(1);
    }
};

TEST_F(WebPoster, ShowsTheGroupOfEachTurnAndSavesItsPictureAcrossLaunches)
{
    serveAll();
    launchAndSettle();
    ASSERT_TRUE(showsPicture());
    EXPECT_EQ(state.isWebPosterLoaded, game::WebPopupShown);
    EXPECT_EQ(service.hits(posterPicturePath(1)), 1);
    EXPECT_EQ(service.hits("/old.png"), 0) << "the last entry of the group wins";
    EXPECT_EQ(state.webPosterURL, service.address(posterPicturePath(1)));
    const auto saved = Image::decode(readFile(files().writablePath("webPoster1.png")));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, 768);
    EXPECT_EQ(saved->height, 1024);

    mark();
    game->tap(spotOf(*poster()));
    EXPECT_THAT(hostRequests(), ElementsAre("showMoreApps https://store/poster1"));
    // Closing is what moves the turn on, here from 1 to 2, and the checks below read what it
    // stored.
    closePoster();
    EXPECT_FALSE(poster());
    EXPECT_TRUE(storedBool("isWebPosterLoadedInCache1"));
    EXPECT_EQ(stored("lastPosterWas"), 1);
    EXPECT_EQ(stored("getPosterTurnIndex"), 2);
    EXPECT_EQ(state.isWebPosterLoaded, game::WebPopupIdle) << "the splash screen saw it close";
    EXPECT_TRUE(currentScreen().hasInput());

    launchAndSettle();
    EXPECT_TRUE(showsPicture());
    EXPECT_EQ(service.hits(posterPicturePath(2)), 1);
    closePoster();
    EXPECT_EQ(stored("getPosterTurnIndex"), 3);

    // Back at turn 1, whose link has not changed: the saved picture, with no request.
    settings().setInt("getPosterTurnIndex", 9);
    launchAndSettle();
    EXPECT_TRUE(showsPicture()) << "a turn outside 1 to 5 reads as 1";
    EXPECT_EQ(service.hits(posterPicturePath(1)), 1);
    EXPECT_EQ(state.isWebPosterLoaded, game::WebPopupShown);
    closePoster();

    // Group 5 closes into turn 1.
    settings().setInt("getPosterTurnIndex", 5);
    launchAndSettle();
    closePoster();
    EXPECT_EQ(stored("getPosterTurnIndex"), 1);
    EXPECT_EQ(stored("lastPosterWas"), 5);
}

// Else a failed download would show the old game's picture with the new link at the next launch.
TEST_F(WebPoster, ANewLinkForgetsTheGroupsSavedPictureEvenWhenTheNewOneFails)
{
    serveAll();
    launchAndSettle();
    closePoster();
    // Closing moved the turn to 2; set back to 1, the next launch meets the same group again.
    settings().setInt("getPosterTurnIndex", 1);

    service.set(posterPath, {.body = posterFeed(service, "https://store/another")});
    service.set(posterPicturePath(1), {.status = 404});
    launchAndSettle();
    // One request from each launch: the changed link made the saved picture void, so it was asked
    // for again and got the 404.
    EXPECT_EQ(service.hits(posterPicturePath(1)), 2);
    EXPECT_FALSE(showsPicture());
    EXPECT_FALSE(storedBool("isWebPosterLoadedInCache1"));
    // The new link is kept though its picture failed. At the next launch the link therefore
    // matches, and it is the cleared flag that makes the game ask again.
    EXPECT_EQ(storedString("webPosterGameLink1"), "https://store/another");
    playOn();

    service.set(posterPicturePath(1), {.body = asset("food_2.png")});
    launchAndSettle();
    EXPECT_EQ(service.hits(posterPicturePath(1)), 3) << "asked for again, since none is saved";
    EXPECT_TRUE(showsPicture());
}

TEST_F(WebPoster, ASavedPictureThatCannotBeReadForgetsThemAllAndEndsThePopup)
{
    serveAll();
    launchAndSettle();
    closePoster();
    settings().setInt("getPosterTurnIndex", 1);
    // Group 3 has saved no picture here; its flag is set by hand to show that one unreadable file
    // clears the flags of all five groups.
    settings().setBool("isWebPosterLoadedInCache3", true);
    // Group 1's flag and link still hold, so the launch turns to this file, which does not decode,
    // and the hit count stays at 1.
    ASSERT_TRUE(writeFile(files().writablePath("webPoster1.png"), "no picture"));

    launchAndSettle();
    EXPECT_EQ(service.hits(posterPicturePath(1)), 1);
    EXPECT_FALSE(showsPicture());
    for (int group = 1; group <= 5; ++group)
        EXPECT_FALSE(storedBool(formatted("isWebPosterLoadedInCache%d", group))) << group;
    EXPECT_EQ(state.webPosterGameLink, "");
    EXPECT_EQ(state.AlertIndex, game::NoPoster);
    EXPECT_FALSE(currentScreen().childByTag(game::WebPosterTag));
    playOn();
}

TEST_F(WebPoster, NoServiceMeansNoRequestAndNoPoster)
{
    // The service could answer in full, so zero hits means that the game did not ask, not that it
    // was refused.
    serveAll();
    launch();
    // Real time, in which a stray request would reach the server's thread and be counted.
    linger(0.3);
    EXPECT_EQ(service.hits(posterPath) + service.hits(listPath) + service.hits(featuredPath), 0);
    EXPECT_FALSE(currentScreen().childByTag(game::WebPosterTag));
    playOn();
}

} // namespace
} // namespace test
