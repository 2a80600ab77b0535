/*
 * Checks the banner strip by running the game for stretches of its own time and looking at which
 * house picture lies on top, what the host was asked and what was logged. The rotation lives in
 * state.BannerNo, which is 0 until the first turn and outlasts a change of screen. Offline the
 * house pictures take turns, while online the host's own banner holds the strip until the host
 * reports that it has none.
 */
#include "support/GameTest.h"

#include "app/BuildSettings.h"
#include "app/Host.h"

namespace test {
namespace {

class HouseBanner : public GameTest
{
protected:
    // The house picture that shows: visible, and opaque.
    int shownPicture() const
    {
        // More than one picture may be visible at once, so the last match wins; 0 means that none
        // shows.
        int shown = 0;
        for (const Sprite* sprite : game->visibleSprites())
            for (int number = 1; number <= 3; ++number)
                if (sprite->pictureName() == formatted("banner_ad_%d.png", number))
                    shown = number;
        return shown;
    }
    int count(const std::string& request) const
    {
        return static_cast<int>(std::ranges::count(reported(Topic::Host), request));
    }
    Vec2 strip() const { return onScreen(384, 50); }
};

TEST_F(HouseBanner, RotatesEverySixSecondsInTheOrderTwoThreeOneAndRunsOnAcrossScreens)
{
    open("LevelSelect");
    EXPECT_EQ(shownPicture(), 3) << "before the first turn the last lies on top";
    mark();
    ASSERT_TRUE(game->waitUntil([this] { return shownPicture() == 2; }, 7));
    EXPECT_NEAR(sinceMark(), 5, 0.1) << "both banners counted while the screens changed";
    EXPECT_EQ(state.BannerNo, 2);

    open("LevelSelect");
    EXPECT_EQ(shownPicture(), 2) << "a new banner shows the current picture";
    mark();
    ASSERT_TRUE(game->waitUntil([this] { return shownPicture() == 3; }, 7));
    // Uses up 3.5 of the six seconds, which leaves at most 2.5 s, part of it spent on opening the
    // screen. A count that started afresh would miss the two-second limit below.
    game->wait(3.5);

    open("LevelSelect");
    EXPECT_EQ(shownPicture(), 3);
    EXPECT_TRUE(game->waitUntil([this] { return shownPicture() == 1; }, 2)) << "the count ran on";
}

TEST_F(HouseBanner, ATapOpensTheStorePageOfThePictureThatShows)
{
    game::buildSettings.houseBannerUrls = {"https://example.org/1", "https://example.org/2",
                                           "https://example.org/3"};
    open("LevelSelect");
    // Before the first turn BannerNo is 0, which has no link, so the tap sounds but opens nothing.
    mark();
    game->tap(strip());
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_THAT(reported(Topic::Log), Contains("Banner no is 0"));
    EXPECT_THAT(reported(Topic::Log), Not(Contains(HasSubstr("Opening"))));

    game->wait(6.1);
    mark();
    game->tap(strip());
    EXPECT_THAT(reported(Topic::Log),
                IsSupersetOf({"Banner no is 2", "Open Link 2", "Opening https://example.org/2"}));
    // Two more turns, from 2 through 3 to 1.
    game->wait(12);
    mark();
    game->tap(strip());
    EXPECT_THAT(reported(Topic::Log), IsSupersetOf({"Open Link 1", "Opening https://example.org/1"}));
}

TEST_F(HouseBanner, AScreenWithoutBannersHidesTheHostsTenTimesASecond)
{
    open("Apple_Roll_Level1");
    mark();
    game->wait(1);
    EXPECT_NEAR(count("hideAd"), 10, 1);
    EXPECT_EQ(count("showAd"), 0);
    EXPECT_EQ(count("isConnected"), 0);
    EXPECT_EQ(shownPicture(), 0);
    EXPECT_FALSE(shows("block_portraint.png"));
    // Together with the second above this is longer than one turn, so a running rotation would
    // have moved BannerNo to 2.
    game->wait(6);
    EXPECT_EQ(state.BannerNo, 0) << "the rotation stands still";
}

TEST_F(HouseBanner, OnlineTheHostsBannerShowsUntilTheHostHasNone)
{
    launch({.service = "http://127.0.0.1:9"});
    open("LevelSelect");
    mark();
    game->wait(1);
    EXPECT_NEAR(count("showAd"), 10, 1);
    EXPECT_EQ(shownPicture(), 0);
    EXPECT_TRUE(shows("block_portraint.png"));
    game->wait(6);
    EXPECT_EQ(state.BannerNo, 0);

    game::callbacks::HideBannerAd();
    game->wait(6.2);
    EXPECT_EQ(shownPicture(), 2);
}

} // namespace
} // namespace test
