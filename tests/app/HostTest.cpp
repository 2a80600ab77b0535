/*
 * Checks both ways across the border with the host: the callbacks that act on the game, and the
 * requests that the game sends out by method name. The fixture launches with a handler that copies
 * each request into a list, then runs a frame and calls mark() to leave start-up behind. A
 * callback only leaves work for the main loop, so a test has to run a frame between the call and
 * the check; an AdmobHelper request reaches the handler within the call.
 */
#include "support/GameTest.h"

#include "app/AdmobHelper.h"
#include "app/BuildSettings.h"
#include "app/Host.h"
#include "engine/storage/Settings.h"

#include <thread>

namespace test {
namespace {

namespace callbacks = game::callbacks;

// Owns copies, since the handler is passed views that need not outlive its call.
struct Request
{
    std::string method;
    std::vector<std::string> arguments;
};

class HostCallbacks : public GameTest
{
public:
    // Compares the whole line, not a part of it. Public, as are the next two, because the checks
    // in everyCallback are plain functions outside the class.
    bool hasLogged(const std::string& line) const
    {
        return std::ranges::count(reported(Topic::Log), line) > 0;
    }
    bool hasAsked(const std::string& method) const
    {
        return std::ranges::count(requests, method, &Request::method) > 0;
    }
    bool hasQuit() const { return game->engine().hasQuit(); }

protected:
    void SetUp() override
    {
        launch({.onRequest = [this](std::string_view method, std::span<const std::string> arguments) {
            requests.push_back({std::string(method), {arguments.begin(), arguments.end()}});
        }});
        game->frame();
        mark();
    }

    // Start-up requests stay in here, as mark() does not touch this list; a test that needs the
    // exact list clears it first.
    std::vector<Request> requests;
};

struct Callback
{
    const char* name;
    void (*call)();
    // Puts the state where the callback has yet to change it, so that hasActed is false at first.
    // For NotAvailAd that means isAvail starts as true.
    void (*prepare)();
    // Whether the callback has done its work.
    bool (*hasActed)(const HostCallbacks&);
};

void PrintTo(const Callback& callback, std::ostream* out)
{
    *out << callback.name;
}

class EachCallback : public HostCallbacks, public WithParamInterface<Callback>
{
};

// clang-format off
const Callback everyCallback[] = {
    {"myCppFunction", callbacks::myCppFunction,
     [] { state.requestVideoItemIndex = 30; },
     [](const HostCallbacks&) {
         // Index 30, set just above, becomes part of the key; the reward has to set both flags.
         return settings().getBool("V4VC_PlayVideo30") && settings().getBool("V4VC_VideoAdd");
     }},
    {"myInternetMessage", callbacks::myInternetMessage, [] {},
     [](const HostCallbacks& test) { return test.hasLogged("Message box \"No Ad to show\": "); }},
    {"NotAvailAd", callbacks::NotAvailAd, [] { state.isAvail = true; },
     [](const HostCallbacks&) { return !state.isAvail; }},
    {"AvailAd", callbacks::AvailAd, [] {},
     [](const HostCallbacks&) { return state.isAvail; }},
    {"endGame", callbacks::endGame, [] {},
     [](const HostCallbacks& test) { return test.hasQuit(); }},
    {"initGameViaNative", callbacks::initGameViaNative, [] {},
     [](const HostCallbacks& test) { return test.hasAsked("loadApp"); }},
    {"ShowBannerAd", callbacks::ShowBannerAd, [] { state.IsBannerShow = true; },
     [](const HostCallbacks&) { return !state.IsBannerShow; }},
    {"HideBannerAd", callbacks::HideBannerAd, [] {},
     [](const HostCallbacks&) { return state.IsBannerShow; }},
};
// clang-format on

TEST_P(EachCallback, ActsOnTheMainLoopInTheNextFrame)
{
    GetParam().prepare();
    GetParam().call();
    EXPECT_FALSE(GetParam().hasActed(*this)) << "before the frame";
    game->frame();
    EXPECT_TRUE(GetParam().hasActed(*this));
}

TEST_P(EachCallback, MayComeFromAnotherThread)
{
    GetParam().prepare();
    // Joined before the frame: the call comes from a foreign thread but does not run at the same
    // time as the main loop.
    std::thread(GetParam().call).join();
    game->frame();
    EXPECT_TRUE(GetParam().hasActed(*this));
}

INSTANTIATE_TEST_SUITE_P(, EachCallback, ValuesIn(everyCallback),
                         [](const auto& info) { return std::string(info.param.name); });

// HideBannerAd leaves IsBannerShow true and ShowBannerAd leaves it false. Each order is tried
// within a single frame, so the later call has to take effect last.
TEST_F(HostCallbacks, TheLastBannerCallbackDecides)
{
    callbacks::HideBannerAd();
    callbacks::ShowBannerAd();
    game->frame();
    EXPECT_FALSE(state.IsBannerShow);
    callbacks::ShowBannerAd();
    callbacks::HideBannerAd();
    game->frame();
    EXPECT_TRUE(state.IsBannerShow);
}

TEST_F(HostCallbacks, ARewardUnlocksTheItemLastRequested)
{
    callbacks::myCppFunction();
    game->frame();
    EXPECT_TRUE(settings().getBool("V4VC_PlayVideo1")) << "the first item is the default";

    state.requestVideoItemIndex = 12;
    callbacks::myCppFunction();
    state.requestVideoItemIndex = 13;
    // The index is read when the frame runs, not at the call: the callback was made with 12
    // requested, yet 13 is unlocked.
    game->frame();
    EXPECT_FALSE(settings().getBool("V4VC_PlayVideo12"));
    EXPECT_TRUE(settings().getBool("V4VC_PlayVideo13"));
}

TEST_F(HostCallbacks, EndingTheGameIsReported)
{
    callbacks::endGame();
    game->frame();
    EXPECT_THAT(reported(Topic::End), SizeIs(1));
}

TEST_F(HostCallbacks, TheHostIsGivenTheSixAdIdentifiersInOrderAndTheLogNone)
{
    const std::array<std::string, 6> identifiers{"ca-app-pub-1111111111111111~2222222222",
                                                 "ca-app-pub-1111111111111111/3333333333",
                                                 "ca-app-pub-1111111111111111/4444444444",
                                                 "ca-app-pub-1111111111111111/5555555555",
                                                 "0123456789abcdef01234567",
                                                 "0123456789abcdef0123456789abcdef01234567"};
    game::buildSettings.adIdentifiers = identifiers;
    callbacks::initGameViaNative();
    game->frame();

    ASSERT_THAT(requests, SizeIs(Ge(1)));
    const auto loadApp = std::ranges::find(requests, "loadApp", &Request::method);
    ASSERT_NE(loadApp, requests.end());
    EXPECT_THAT(loadApp->arguments, ElementsAreArray(identifiers));
    for (const Topic topic : {Topic::Log, Topic::Host, Topic::Screen, Topic::Sound, Topic::Missing})
        for (const std::string& text : reported(topic))
            for (const std::string& identifier : identifiers)
                EXPECT_THAT(text, Not(HasSubstr(identifier)));
    // Shows that the request was reported, by its name, so the absence checked above is not that
    // of an empty report.
    EXPECT_THAT(reported(Topic::Host), Contains("loadApp"));
}

TEST_F(HostCallbacks, EveryRequestIsOneCallOfItsJavaMethod)
{
    using game::AdmobHelper;
    requests.clear();
    AdmobHelper::showAd();
    AdmobHelper::hideAd();
    AdmobHelper::isAvailAd();
    AdmobHelper::loadAdmob();
    AdmobHelper::loadChartBoost();
    AdmobHelper::setValueForCheckScreen("closeApp");
    AdmobHelper::showMoreApps("https://example.org/games");
    AdmobHelper::ShareImageJNI();
    AdmobHelper::loadAdcolony_Reward();
    std::vector<std::string> asked;
    // Joins the method and its first argument, giving "setValueForCheckScreen closeApp" or just
    // "showAd". ElementsAre then fails on a missing, doubled or misplaced request.
    for (const Request& request : requests)
        asked.push_back(request.method + (request.arguments.empty() ? "" : " " + request.arguments.front()));
    EXPECT_THAT(asked,
                ElementsAre("showAd", "hideAd", "isAvailAd", "loadAdmob", "loadChartboost",
                            "setValueForCheckScreen closeApp", "showMoreApps https://example.org/games",
                            "ShareImageJNI", "loadAdcolony_Reward"));
}

} // namespace
} // namespace test
