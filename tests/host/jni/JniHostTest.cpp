/*
 * Sends requests from the game to Java and compares what the test hosts have recorded with what
 * was asked. The first tests go through AdmobHelper and the fixture's own host, while the later
 * ones build JniHost objects directly, to try incomplete or failing Java classes, a foreign thread
 * and a long run. Taking the recorded calls also empties the record, so each check starts from
 * nothing.
 */
#include "JniGameTest.h"

#include "app/AdmobHelper.h"
#include "host/jni/JniHost.h"

#include <functional>
#include <thread>

namespace test {
namespace {

using game::AdmobHelper;
using namespace std::string_literals;

using JniRequests = JniGameTest;

struct RequestCase
{
    std::function<void()> request;
    Call arrives;
};

// Each request is followed by its own take, which must hold exactly one call, so an extra or a
// late call fails as well.
TEST_F(JniRequests, EveryRequestReachesItsJavaMethodWithItsArguments)
{
    const RequestCase cases[] = {
        {AdmobHelper::showAd, {u"showAd"}},
        {AdmobHelper::hideAd, {u"hideAd"}},
        {AdmobHelper::isAvailAd, {u"isAvailAd"}},
        {AdmobHelper::loadAdmob, {u"loadAdmob"}},
        {AdmobHelper::loadChartBoost, {u"loadChartboost"}},
        {AdmobHelper::ShareImageJNI, {u"ShareImageJNI"}},
        {AdmobHelper::loadAdcolony_Reward, {u"loadAdcolony_Reward"}},
        {[] { AdmobHelper::setValueForCheckScreen("closeApp"); }, {u"setValueForCheckScreen", u"closeApp"}},
        {[] { AdmobHelper::showMoreApps("https://shop.example/apps?id=1&q=a b"); },
         {u"showMoreApps", u"https://shop.example/apps?id=1&q=a b"}},
        {[] { AdmobHelper::showMoreApps(""); }, {u"showMoreApps", u""}},
        {[] {
             AdmobHelper::loadApp({"one", "two", "three", "four", "five", "six"});
         },
         {u"loadApp", u"one", u"two", u"three", u"four", u"five", u"six"}},
    };
    for (const auto& [request, arrives] : cases) {
        request();
        EXPECT_THAT(takeCalls(), ElementsAre(arrives));
    }
}

TEST_F(JniRequests, TheOnlineCheckAnswersWhatTheHostReturns)
{
    // Both values are tried, so that a constant answer cannot pass.
    for (const bool online : {true, false}) {
        setActivityFlag("online", online);
        EXPECT_EQ(AdmobHelper::isInternetConnected(), online);
        EXPECT_THAT(takeCalls(), ElementsAre(Call{u"isConnected"}));
    }
}

TEST_F(JniRequests, AnyBytesArriveAsAWellFormedJavaString)
{
    // The suffix s keeps the NUL in the middle, which would otherwise end the text. The first four
    // bytes are one character but two UTF-16 units, and FF C0 80 are three invalid bytes that
    // become three U+FFFD.
    const std::string bytes = "\xF0\x9F\x8D\xB0 caf\xC3\xA9\0end \xFF\xC0\x80 \xED\xA0\x80!"s;
    const std::u16string text = u"\U0001F370 caf\u00E9\0end \uFFFD\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD!"s;

    AdmobHelper::showMoreApps(bytes);
    AdmobHelper::setValueForCheckScreen(bytes);
    // Each argument is converted by itself: the lone C3 gives one replacement, the cut-off E2 82
    // gives two, and the empty text stays empty without shifting its neighbours.
    AdmobHelper::loadApp({"\xC3", bytes, "", "a\0"s, "\xE2\x82", "\xF4\x8F\xBF\xBF"});
    EXPECT_THAT(takeCalls(),
                ElementsAre(Call{u"showMoreApps", text}, Call{u"setValueForCheckScreen", text},
                            Call{u"loadApp", u"\uFFFD", text, u"", u"a\0"s, u"\uFFFD\uFFFD", u"\U0010FFFF"}));
}

// A host class that lacks methods, or fails in them, or is not there at all.
struct LackingHostCase
{
    const char* classPath;
    std::vector<Call> arrives;
};

TEST_F(JniRequests, AHostThatLacksAMethodOrFailsInItIsPassedOver)
{
    // All five calls below are made on each class, and only those listed may be recorded.
    // ThrowingHost records isConnected and still has to yield false.
    const LackingHostCase cases[] = {
        {"dessertkitchen/testhost/PartialHost", {{u"hideAd"}}},
        {"dessertkitchen/testhost/ThrowingHost", {{u"showAd"}, {u"showMoreApps"}, {u"isConnected"}}},
        {"dessertkitchen/testhost/NoSuchHost", {}},
    };
    // With the flag on, the activity itself would answer true, so a false below comes from the
    // lacking host.
    setActivityFlag("online", true);
    for (const auto& [classPath, arrives] : cases) {
        SCOPED_TRACE(classPath);
        game::JniHost host(jvm(), classPath, classPath);
        const std::string address = "https://shop.example/";
        host.request("showAd", {});
        host.request("hideAd", {});
        // A pointer and a count pass the one string as a list of arguments without building an
        // array.
        host.request("showMoreApps", {&address, 1});
        host.request("loadApp", std::array<std::string, 6>{});
        EXPECT_FALSE(host.isConnected());
        EXPECT_FALSE(mainEnv()->ExceptionCheck());
        EXPECT_EQ(takeCalls(), arrives);
    }
    EXPECT_TRUE(AdmobHelper::isInternetConnected()) << "the real host still answers";
}

TEST_F(JniRequests, AThreadThatTheJvmDoesNotKnowIsAttachedForItsRequests)
{
    setActivityFlag("online", true);
    bool online = false;
    // The host is made, used and destroyed on a thread that Java did not start, which has no JNI
    // environment until it is attached. The join makes the write to online visible before it is
    // read.
    std::thread([&] {
        game::JniHost host(jvm());
        host.request("hideAd", {});
        online = host.isConnected();
    }).join();
    EXPECT_TRUE(online);
    EXPECT_THAT(takeCalls(), ElementsAre(Call{u"hideAd"}, Call{u"isConnected"}));
}

TEST_F(JniRequests, AHundredThousandRequestsLeaveNoLocalReferenceBehind)
{
    game::JniHost hosts[] = {
        game::JniHost(jvm()),
        game::JniHost(jvm(), "dessertkitchen/testhost/PartialHost", "dessertkitchen/testhost/PartialHost"),
        game::JniHost(jvm(), "dessertkitchen/testhost/ThrowingHost", "dessertkitchen/testhost/ThrowingHost"),
        game::JniHost(jvm(), "dessertkitchen/testhost/NoSuchHost", "dessertkitchen/testhost/NoSuchHost")};
    const std::string address = "https://shop.example/\xF0\x9F\x8D\xB0";
    const std::array<std::string, 6> identifiers{"1", "2", "3", "4", "5", "6"};
    const std::function<void(game::Host&)> requests[] = {
        [](game::Host& host) { host.request("showAd", {}); },
        [](game::Host& host) { host.request("hideAd", {}); },
        [&](game::Host& host) {
            host.request("showMoreApps", {&address, 1});
        },
        [&](game::Host& host) { host.request("loadApp", identifiers); },
        [](game::Host& host) { host.isConnected(); },
    };

    // In a frame of its own, which takes along whatever a fault leaves.
    JNIEnv* env = mainEnv();
    ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);
    // The count is taken after the hosts are built, so references they may hold from construction
    // do not matter.
    const long before = liveLocalReferences();
    for (int i = 0; i < 100'000; ++i) {
        // The request changes with every step and the host after every five: i = 7 sends request 2
        // to host 1. All twenty pairs come round every twenty steps, so each runs 5000 times.
        requests[i % std::size(requests)](hosts[i / std::size(requests) % std::size(hosts)]);
        // Emptying the record now and then keeps it from growing through the whole run. takeCalls
        // releases its own references, so it does not disturb the count.
        if (i % 1000 == 0)
            takeCalls();
    }
    // Every pair runs thousands of times, so even one reference left per call would show plainly.
    EXPECT_EQ(liveLocalReferences(), before);
    env->PopLocalFrame(nullptr);
    takeCalls();
}

} // namespace
} // namespace test
