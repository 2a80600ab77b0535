/*
 * Checks the closing screen in two sizes, from the dish's picture it frames to what it asks of the
 * host. Tests write a one-coloured picture to the file the screen reads, open the screen and
 * compare captured pixels with that colour. A hook set at launch logs each host request with its
 * time since the last mark. The log runs on through a test, so one that looks for a later request
 * of the same name has to clear it first.
 */
#include "support/GameTest.h"

#include "app/BuildSettings.h"
#include "app/GameState.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/Files.h"
#include "screens/GameScreen.h"

namespace test {
namespace {

// The two are 170 apart in both the red and the blue channel, so the small tolerances below cannot
// take one for the other.
constexpr Color red{200, 30, 40, 255};
constexpr Color blue{30, 60, 210, 255};

class ClosingScreen : public SizedGameTest
{
protected:
    std::filesystem::path picturePath() const { return data.path / game::dishPictureFile; }

    // What the last step of a dish leaves: a picture of the screen's size.
    void leavePicture(Color colour) const
    {
        const Vec2 size = visibleSize();
        const Image picture{static_cast<int>(size.x), static_cast<int>(size.y),
                            std::vector<Color>(static_cast<std::size_t>(size.x * size.y), colour)};
        ASSERT_TRUE(picture.save(picturePath()));
    }

    // Opens the screen and waits until the frame has spun in.
    void visit()
    {
        open("LastScreen");
        game->wait(0.6);
    }

    Color middle() const { return game->engine().capture().at(visibleSize() / 2); }
    // Inside the frame's window, clear of the title.
    Color offCentre() const { return game->engine().capture().at(visibleSize() * Vec2{0.75F, 0.3F}); }

    // Gives the time of the first match, or -1 for a request that was not made, so a value below 0
    // means not asked.
    double requestedAt(const std::string& method) const
    {
        const auto found = std::ranges::find(requests, method, &std::pair<std::string, double>::first);
        return found == requests.end() ? -1 : found->second;
    }

    void SetUp() override
    {
        launch(
            {.size = GetParam(), .onRequest = [this](std::string_view method, std::span<const std::string>) {
                 // Also while the game launches, before there is a clock to read.
                 requests.emplace_back(method, game ? sinceMark() : 0);
                 // Read during the request itself, this is the picture that the host would find.
                 if (method == "ShareImageJNI")
                     sharedPicture = Image::decode(readFile(picturePath()));
             }});
    }

    std::vector<std::pair<std::string, double>> requests;
    std::optional<Image> sharedPicture;
};

TEST_P(ClosingScreen, EveryVisitShowsTheLatestPictureAndAsksForAnInterstitial)
{
    leavePicture(red);
    open("LastScreen");
    requests.clear();
    game->wait(0.1);
    EXPECT_LE(distance(offCentre(), red), 4);
    EXPECT_LE(distance(middle(), red), 4);
    EXPECT_TRUE(shows("loading_title.png"));
    EXPECT_TRUE(currentScreen().hasInput());
    EXPECT_LT(requestedAt("loadChartboost"), 0);
    game->wait(0.4);
    // The waits here add up to 0.5 s; the rest of the 0.8 s passed between the last mark and the
    // first wait.
    EXPECT_NEAR(requestedAt("loadChartboost"), 0.8, 0.03) << "no poster was ever closed";
    EXPECT_EQ(state.indexScene, game::PastSplash);

    // The next dish leaves another picture under the same name.
    leavePicture(blue);
    // Blue shows that the file was read anew: a picture kept under its name would still be red.
    visit();
    EXPECT_LE(distance(middle(), blue), 4);
}

TEST_P(ClosingScreen, APictureThatCannotBeReadLeavesTheFrameEmpty)
{
    ASSERT_TRUE(writeFile(picturePath(), "not a picture"));
    visit();
    // The background drawn alone gives the colour that the middle must have when nothing is in the
    // frame.
    const auto wall = share(create<RenderTexture>(visibleSize()));
    wall->draw({game->find("bg.png")});
    EXPECT_LE(distance(middle(), wall->pixels().at(visibleSize() / 2)), 2);
    EXPECT_TRUE(shows("whiteFrame.png"));
    EXPECT_TRUE(shows("BT_Home.png"));
}

TEST_P(ClosingScreen, ShareSavesTheScreenWithoutItsButtonsAndThenAsksTheHost)
{
    leavePicture(red);
    visit();
    game->wait(1);
    const Image before = game->engine().capture();
    const Vec2 share = spotOf(*game->find("BT_Share.png"));
    const Vec2 corner = visibleSize() * 0.01F;

    mark();
    tapOn("BT_Share.png");
    game->wait(0.6);
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_NEAR(requestedAt("ShareImageJNI"), 0.42, 0.03) << "a frame after the picture is saved";
    ASSERT_TRUE(sharedPicture);
    const Image& picture = *sharedPicture;
    // Sharing writes over the dish's own file, which was red from corner to corner. A corner like
    // the closing screen's proves that the write came before the request.
    EXPECT_LE(distance(picture.at(corner), before.at(corner)), 8) << "the closing screen, not the dish";
    EXPECT_GT(distance(picture.at(corner), red), 60);
    EXPECT_LE(distance(picture.at(visibleSize() / 2), red), 8) << "with the dish in its frame";
    EXPECT_GT(distance(picture.at(share), before.at(share)), 60) << "without its buttons";
    EXPECT_TRUE(shows("BT_Share.png")) << "which stay on the screen";
    EXPECT_TRUE(currentScreen().hasInput());
}

TEST_P(ClosingScreen, AButtonActsOncePerPulseAndKeysDoNothing)
{
    game::buildSettings.ownStorePageUrl = "https://store.example/dessert-kitchen";
    visit();
    game->wait(0.5);

    mark();
    requests.clear();
    // The second tap on the rate button comes 0.2 s after the first, within its pulse of 0.4 s.
    tapOn("BT_Rate.png");
    game->wait(0.2);
    tapOn("BT_Rate.png");
    tapOn("BT_More_Game.png");
    game->back();
    game->wait(1);
    EXPECT_EQ(heard(), (Sounds{{0.02, "button.mp3"}, {0.28, "button.mp3"}}))
        << "the second press on the same button is lost; the back key is";
    EXPECT_NEAR(requestedAt("showMoreApps"), 0.42, 0.03) << "once, for the rate button; offline, no list";
    EXPECT_EQ(
        std::ranges::count(requests, std::string("showMoreApps"), &std::pair<std::string, double>::first), 1);
    EXPECT_EQ(game->screen(), "LastScreen");

    mark();
    tapOn("BT_Home.png");
    EXPECT_TRUE(reaches("LevelSelect"));
    // This is 0.4 s for the button's pulse and 0.5 s for the next screen to move in.
    EXPECT_NEAR(sinceMark(), 0.4 + 0.5, 0.07);
}

INSTANTIATE_TEST_SUITE_P(, ClosingScreen, bothSizes, sizeName);

} // namespace
} // namespace test
