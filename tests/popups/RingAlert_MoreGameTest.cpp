// The list of more games against a real service on loopback, and what every client does with replies
// that are of no use or come too late.
#include "popups/PromotionService.h"

#include "engine/scene/Label.h"
#include "engine/storage/Files.h"
#include "popups/RingAlert.h"
#include "popups/RingAlert_MoreGame.h"

namespace test {
namespace {

class MoreGames : public PromotionTest
{
protected:
    // The latest list on the screen, hidden or not.
    const game::RingAlert_MoreGame* list() const
    {
        // The loop runs on after a match, so the last list in child order wins. Null means that
        // the screen holds none.
        const game::RingAlert_MoreGame* found = nullptr;
        for (const auto& child : currentScreen().children())
            if (const auto* each = dynamic_cast<const game::RingAlert_MoreGame*>(child.get()))
                found = each;
        return found;
    }
    // The range is half open: (0, 16) covers icons 0 to 15. The service goes on counting across
    // launches, so a test that launches twice has to subtract the earlier count.
    int iconHits(int from, int to) const
    {
        int hits = 0;
        for (int i = from; i < to; ++i)
            hits += service.hits(iconPath(i));
        return hits;
    }
};

TEST_F(MoreGames, TheSplashScreenFetchesAllSixteenOutOfSightAndThenOpensTheListFromMemory)
{
    serveAll(20);
    launchOnline();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(state.isLoadedAllImageFromServer);
    EXPECT_EQ(iconHits(0, 16), 16);
    EXPECT_EQ(iconHits(16, 20), 0) << "only the first 16 are shown";
    // Names and store addresses are kept beyond the icons: entry 19 has its name although icons 16
    // to 19 are not requested.
    EXPECT_EQ(state.webStrName[19], "Game 19");
    EXPECT_EQ(state.webStrMoregameURL[3], "https://store/game3");
    EXPECT_FALSE(game->find("web_moregameAlert1.png")) << "the download is out of sight";

    // The poster's popup has to be closed first, and the splash screen's buttons answer only once
    // its intro is over, about 15 s after launch.
    tapOn("web_close.png");
    ASSERT_TRUE(game->waitUntil([this] { return game->now() > 15.1 && currentScreen().hasInput(); }));
    tapOn("BT_More_Game.png");
    game->wait(1);
    const game::RingAlert_MoreGame* shown = list();
    ASSERT_TRUE(shown && shown->isListShown());
    EXPECT_TRUE(shows("web_moregameAlert1.png"));
    EXPECT_FALSE(currentScreen().hasInput());
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(shown->icon(i)->texture(), state.webTexture[i]) << i;
        // Two null textures would also compare equal above, so each one is checked for being
        // there.
        ASSERT_TRUE(state.webTexture[i]) << i;
        const auto* name = dynamic_cast<const Label*>(shown->box(i)->children().back().get());
        ASSERT_TRUE(name) << i;
        EXPECT_EQ(name->text(), formatted("Game %zu", i));
    }
    // Sixteen icons and one list document make 17 since launch, so opening the list added none.
    EXPECT_EQ(iconHits(0, 20) + service.hits(listPath), 17) << "built from memory, with no request";
    // Portrait rows from the top of the scroll view's inner area.
    EXPECT_EQ(shown->box(0)->position(), Vec2(192, 964));
    // From y 964 down to 68 is 896, or seven steps of 128: sixteen boxes in two columns fill eight
    // rows.
    EXPECT_EQ(shown->box(15)->position(), Vec2(560, 68));

    mark();
    game->tap(spotOf(*shown->box(3)));
    EXPECT_THAT(hostRequests(), ElementsAre("showMoreApps https://store/game3"));
    EXPECT_EQ(list(), shown) << "the list stays open";

    tapOn("web_close.png");
    game->wait(1);
    EXPECT_EQ(std::ranges::count(currentScreen().children(), game::MoreGamesTag, &Node::tag), 1)
        << "only the hidden one is left";
    EXPECT_TRUE(currentScreen().hasInput());

    // Opened once, the list is what the other screens' more-games buttons open too.
    open("LevelSelect");
    waitForInput();
    tapOn("BT_More_Game.png");
    game->wait(1);
    ASSERT_TRUE(list());
    EXPECT_TRUE(list()->isListShown());
}

TEST_F(MoreGames, ShortAndLongListsFillTheirSlotsAndOnlySixteenIconsCountAsLoaded)
{
    struct Case
    {
        int entries;
        bool isLoaded;
        int iconsAsked;
    };
    // Ten entries leave six slots without an icon, so the flag stays false. Of 150 entries, 100
    // are kept by name and 16 have their icons fetched.
    for (const Case& each : {Case{10, false, 10}, Case{150, true, 16}}) {
        SCOPED_TRACE(each.entries);
        serveAll(each.entries);
        const TemporaryFolder fresh;
        const int asked = iconHits(0, 100);
        launch({.data = fresh.path, .service = service.address()});
        ASSERT_TRUE(settle());
        EXPECT_EQ(state.isLoadedAllImageFromServer, each.isLoaded);
        EXPECT_EQ(iconHits(0, 100) - asked, each.iconsAsked);
        EXPECT_EQ(state.webStrName[std::min(each.entries, 100) - 1],
                  formatted("Game %d", std::min(each.entries, 100) - 1));
        // For 10 entries this is slot 10, the first one past the list, and it must be empty. For
        // 150 it is slot 99, so that the index stays within the hundred names.
        EXPECT_EQ(state.webStrName[std::min(each.entries, 99)], each.entries > 100 ? "Game 99" : "");
        if (!each.isLoaded) {
            tapOn("web_close.png");
            ASSERT_TRUE(game->waitUntil([this] { return game->now() > 15.1 && currentScreen().hasInput(); }));
            mark();
            tapOn("BT_More_Game.png");
            EXPECT_THAT(hostRequests(), ElementsAre("showMoreApps")) << "the store search instead";
        }
        // The game has to end before the loop body does, because its data folder is deleted there.
        game.reset();
    }
}

// What the service sends is outside input. Whatever it is, the game shows nothing of it and plays on.
struct BadReply
{
    const char* name;
    // Sets up the replies before the launch. The picture handed in is the oversized one; rows that
    // don't need it leave it unnamed.
    std::function<void(PromotionService&, const std::string& picture)> serve;
    bool isFailure; // logged as a failed reply, rather than read as an empty document
};

// Gives the poster, list and featured documents the same reply, so a failed transfer is logged
// three times, once for each.
void serveDocuments(PromotionService& service, const PromotionService::Reply& reply)
{
    for (const char* path : {posterPath, listPath, featuredPath})
        service.set(path, reply);
}

// Documents whose pictures are all at one address.
void servePicturesAt(PromotionService& service, const std::string& address, PromotionService::Reply picture)
{
    // One entry holds the members of all three kinds of document, so the same text fits into each
    // of them.
    const std::string entry =
        formatted(R"({"bannerportrait": "%s", "bannerlandscape": "%s", "ituneslink": "x",
                                           "icon": "%s", "appname": "x"})",
                  address.c_str(), address.c_str(), address.c_str());
    std::string games;
    // Sixteen entries, because a shorter list would leave isLoadedAllImageFromServer false even
    // with good pictures, and the test would prove nothing about bad ones.
    for (int i = 0; i < 16; ++i)
        games += (i ? "," : "") + entry;
    service.set(posterPath, {.body = formatted(R"({"banner1": [%s]})", entry.c_str())});
    service.set(listPath, {.body = formatted(R"({"moregame": [%s]})", games.c_str())});
    service.set(featuredPath, {.body = formatted(R"({"singlegame": [%s]})", entry.c_str())});
    service.set("/picture", std::move(picture));
}

// Encodes a picture whose width alone breaks the limit: largestSide + 1 by 1 pixel is still a
// small file. It goes through a folder because save() writes to a path, and the bytes are read
// before the folder is removed.
std::string tooLargePicture()
{
    TemporaryFolder folder;
    Image wide{.width = Image::largestSide + 1, .height = 1};
    wide.pixels.assign(Image::largestSide + 1, white);
    wide.save(folder.path / "wide.png");
    return readFile(folder.path / "wide.png");
}

// Failures are replies that do not arrive whole or with a good status: 404, a transfer cut short,
// and a body of (8 << 20) + 1 = 8388609 bytes, one over eight megabytes. The other rows arrive in
// full and are of no use for what they contain or point to.
const BadReply badReplies[] = {
    {"NotFound", [](PromotionService& s, auto&) { serveDocuments(s, {.status = 404, .body = "gone"}); },
     true},
    {"Empty", [](PromotionService& s, auto&) { serveDocuments(s, {.body = ""}); }, false},
    {"TwoBytes", [](PromotionService& s, auto&) { serveDocuments(s, {.body = "{}"}); }, false},
    {"CutOffTransfer",
     [](PromotionService& s, auto&) { serveDocuments(s, {.body = "{\"banner1\"", .isCutOff = true}); }, true},
    {"CutOffDocument",
     [](PromotionService& s, auto&) {
         // This body arrives complete, unlike the cut-off transfer above, but its JSON ends inside
         // a string. It is therefore no failed reply.
         serveDocuments(s, {.body = R"({"banner1": [{"bannerportrait": "http://12)"});
     },
     false},
    {"WrongTypes",
     [](PromotionService& s, auto&) {
         serveDocuments(s, {.body = R"({"banner1": [{"bannerportrait": 5, "ituneslink": []}],
                                       "moregame": [{"icon": true, "ituneslink": "x", "appname": null}],
                                       "singlegame": {"icon": "x"}})"});
     },
     false},
    {"MissingMembers",
     [](PromotionService& s, auto&) {
         serveDocuments(s, {.body = R"({"banner1": [{"ituneslink": "x"}], "banner2": [],
                                       "moregame": [{"appname": "x"}], "singlegame": [{"ituneslink": "x"}]})"});
     },
     false},
    {"DeepNesting", [](PromotionService& s, auto&) { serveDocuments(s, {.body = std::string(100000, '[')}); },
     false},
    {"OverEightMegabytes",
     [](PromotionService& s, auto&) { serveDocuments(s, {.body = std::string((8 << 20) + 1, ' ')}); }, true},
    {"FileAddress", [](PromotionService& s, auto&) { servePicturesAt(s, "file:///etc/passwd", {}); }, false},
    {"RedirectToAFile",
     [](PromotionService& s, auto&) {
         servePicturesAt(s, s.address("/picture"), {.status = 302, .location = "file:///etc/passwd"});
     },
     false},
    {"JunkForAPicture",
     [](PromotionService& s, auto&) {
         servePicturesAt(s, s.address("/picture"), {.body = "<html>no picture</html>"});
     },
     false},
    {"PictureOver4096Pixels",
     [](PromotionService& s, const std::string& wide) {
         servePicturesAt(s, s.address("/picture"), {.body = wide});
     },
     false},
};

class BadReplies : public PromotionTest, public WithParamInterface<BadReply>
{
};

TEST_P(BadReplies, ShowNothingAndLeavePlayWorking)
{
    GetParam().serve(service, tooLargePicture());
    launchOnline();
    ASSERT_TRUE(settle(20));
    game->wait(1);
    const auto* alert = dynamic_cast<const game::RingAlert*>(currentScreen().childByTag(game::WebPosterTag));
    EXPECT_NE(state.isWebPosterLoaded, game::WebPopupShown);
    EXPECT_FALSE(alert && alert->poster() && std::ranges::count(game->visibleSprites(), alert->poster()));
    EXPECT_FALSE(state.isLoadedAllImageFromServer);
    EXPECT_FALSE(state.webTexture[0]);
    EXPECT_FALSE(state.isNewGameTextureLoaded);
    EXPECT_FALSE(shows("web_New_Game_Frame.png"));
    const auto logged = reported(Topic::Log);
    // Three documents are asked for, and each failed one logs this line once. A picture that is of
    // no use logs none.
    EXPECT_EQ(std::ranges::count(logged, "onHttpRequestCompleted - Response failed"),
              GetParam().isFailure ? 3 : 0);
    playOn();
}

INSTANTIATE_TEST_SUITE_P(, BadReplies, ValuesIn(badReplies),
                         [](const TestParamInfo<BadReply>& info) { return std::string(info.param.name); });

TEST_F(MoreGames, RepliesThatComeAfterTheSplashScreenTouchNothing)
{
    serveAll();
    service.set(posterPicturePath(1), {.body = asset("splash_bg.png"), .isHeld = true});
    service.set(iconPath(3), {.body = asset("food_1.png"), .isHeld = true});
    service.set("/new/1.png", {.body = asset("food_5.png"), .isHeld = true});
    launchOnline();
    // Icons are fetched one after the other, so a request for icon 3 shows that the chain has
    // begun and now hangs on the held reply. Leaving the splash screen earlier could mean that no
    // reply is late at all.
    ASSERT_TRUE(awaitReally([this] { return service.hits(iconPath(3)) == 1; }));
    playOn();
    service.release();
    ASSERT_TRUE(settle());
    EXPECT_EQ(state.AlertIndex, game::NoPoster);
    EXPECT_EQ(state.AlertIndex_MoreGame, game::NoList);
    EXPECT_FALSE(state.isLoadedAllImageFromServer);
    // Icon 4 would be requested after icon 3 has been dealt with; none must follow from a screen
    // that was left.
    EXPECT_EQ(service.hits(iconPath(4)), 0) << "the chain ends";
    EXPECT_FALSE(state.isNewGameTextureLoaded);
    EXPECT_FALSE(std::filesystem::exists(files().writablePath("webPoster1.png")));
    EXPECT_EQ(game->screen(), "LevelSelect");
    EXPECT_TRUE(currentScreen().hasInput());
}

TEST_F(MoreGames, DocumentsThatComeAfterTheSplashScreenAreDropped)
{
    serveAll();
    for (const char* path : {posterPath, listPath, featuredPath})
        service.set(path, {.body = "{}", .isHeld = true});
    launchOnline();
    playOn();
    service.release();
    ASSERT_TRUE(settle());
    for (const char* file : {"bannerFile.json", "moregame.json", "singlegame.json"})
        EXPECT_FALSE(std::filesystem::exists(files().writablePath(file))) << file;
    EXPECT_TRUE(currentScreen().hasInput());
}

} // namespace
} // namespace test
