/*
 * Calls the game's native callbacks from Java and checks that each takes effect in the next frame
 * of the main loop, not inside the call. The fixture fills in the ad identifiers, the cases
 * compare the game's state, settings, log events or recorded Java calls before and after one
 * frame, and further tests cover ending the game, answers given during a request, and the log. The
 * last test needs no game, only the JVM and the library it has loaded.
 */
#include "JniGameTest.h"

#include "app/AdmobHelper.h"
#include "app/BuildSettings.h"
#include "app/GameState.h"
#include "engine/core/Services.h"
#include "engine/storage/Settings.h"
#include "host/jni/JniHost.h"

#include <functional>

namespace test {
namespace {

using game::state;

// The order matters: the expected loadApp call below lists the same six texts in the same order
// after the method's name.
const std::array<std::string, 6> identifiers{"ca-app-pub-3940256099942544~3347511713",
                                             "ca-app-pub-3940256099942544/6300978111",
                                             "ca-app-pub-3940256099942544/1033173712",
                                             "ca-app-pub-3940256099942544/5224354917",
                                             "4f7b433509b6025804000002",
                                             "dd2d41b69ac01b80f443f5b6cf06096d457f82bd"};

class JniCallbacks : public JniGameTest
{
protected:
    // The build settings are global and outlive the fixture, so the destructor empties them for
    // the next test. The base constructor has already run the first frame by now, so that frame
    // does not see these values.
    JniCallbacks() { game::buildSettings.adIdentifiers = identifiers; }
    ~JniCallbacks() override { game::buildSettings.adIdentifiers = {}; }

    bool logged(const std::string& text) const
    {
        // The whole text has to be equal; a line that merely contains it does not count.
        return std::ranges::any_of(events, [&](const Event& event) { return event.text == text; });
    }
};

struct CallbackCase
{
    // The function before puts the state opposite to what the callback should bring about, so that
    // acted can turn true only through the callback.
    const char* name;
    std::function<void()> before;
    std::function<bool()> acted;
};

TEST_F(JniCallbacks, EachCallbackActsOnTheMainLoopOnly)
{
    const Call loadApp{u"loadApp",
                       u"ca-app-pub-3940256099942544~3347511713",
                       u"ca-app-pub-3940256099942544/6300978111",
                       u"ca-app-pub-3940256099942544/1033173712",
                       u"ca-app-pub-3940256099942544/5224354917",
                       u"4f7b433509b6025804000002",
                       u"dd2d41b69ac01b80f443f5b6cf06096d457f82bd"};
    // IsBannerShow is expected to become true on HideBannerAd and false on ShowBannerAd.
    const CallbackCase cases[] = {
        {"AvailAd", [] { state.isAvail = false; }, [] { return state.isAvail; }},
        {"NotAvailAd", [] { state.isAvail = true; }, [] { return !state.isAvail; }},
        {"HideBannerAd", [] { state.IsBannerShow = false; }, [] { return state.IsBannerShow; }},
        {"ShowBannerAd", [] { state.IsBannerShow = true; }, [] { return !state.IsBannerShow; }},
        {"myCppFunction",
         [] {
             // The index becomes part of the settings key: 30 must set V4VC_PlayVideo30, while
             // V4VC_PlayVideo1 has to stay unset.
             state.requestVideoItemIndex = 30;
             engine::settings().setBool("V4VC_PlayVideo30", false);
             engine::settings().setBool("V4VC_VideoAdd", false);
         },
         [] {
             return engine::settings().getBool("V4VC_PlayVideo30") &&
                    engine::settings().getBool("V4VC_VideoAdd") &&
                    !engine::settings().getBool("V4VC_PlayVideo1");
         }},
        {"myInternetMessage", [this] { events.clear(); },
         [this] { return logged("Message box \"No Ad to show\": "); }},
        {"initGameViaNative", [] { takeCalls(); },
         [&] { return takeCallsTo(u"loadApp") == std::vector<Call>{loadApp}; }},
    };
    // The second pass shows that a call made on the main thread is put off until the frame as
    // well.
    for (const bool onJavaThread : {true, false}) {
        for (const auto& [name, before, acted] : cases) {
            SCOPED_TRACE(std::string(name) + (onJavaThread ? " on a Java thread" : " on the main thread"));
            before();
            callBack(game::AppActivityClassName, name, onJavaThread);
            // For initGameViaNative this check also empties the recorder, which loses nothing as
            // long as loadApp comes only with the frame.
            EXPECT_FALSE(acted()) << "before the main loop has run";
            frame();
            EXPECT_TRUE(acted());
        }
    }
}

TEST_F(JniCallbacks, EndGameEndsTheEngineOnTheMainLoop)
{
    callBack(DESSERT_FEEDBACK_CLASS, "endGame", true);
    EXPECT_FALSE(game->hasQuit());
    frame();
    EXPECT_TRUE(game->hasQuit());
    EXPECT_EQ(events.back().topic, engine::Topic::End);
}

TEST_F(JniCallbacks, AHostMayAnswerFromWithinARequest)
{
    // With this flag the Java activity answers while the request is still running. Both answers
    // must nevertheless wait for the frame, so the code that made the request never sees the state
    // change under it.
    setActivityFlag("answers", true);
    state.requestVideoItemIndex = 7;
    game::AdmobHelper::isAvailAd();
    game::AdmobHelper::loadAdcolony_Reward();
    EXPECT_FALSE(state.isAvail);
    EXPECT_FALSE(engine::settings().getBool("V4VC_PlayVideo7"));
    frame();
    EXPECT_TRUE(state.isAvail);
    EXPECT_TRUE(engine::settings().getBool("V4VC_PlayVideo7"));
}

TEST_F(JniCallbacks, AdIdentifiersAreNeverLogged)
{
    callBack(game::AppActivityClassName, "initGameViaNative", false);
    // Several frames give whatever was posted the time to run and to write its log lines.
    for (int i = 0; i < 10; ++i)
        frame();
    // If the identifiers had not been sent at all, their absence from the log would prove nothing.
    ASSERT_THAT(takeCallsTo(u"loadApp"), SizeIs(1));
    for (const Event& event : events) {
        for (const std::string& identifier : identifiers)
            EXPECT_THAT(event.text, Not(HasSubstr(identifier)));
    }
}

// The test links the library and the JVM loads it by the same path, so there is one game, not two.
TEST(JniLibrary, TheJvmHasLoadedTheCopyOfTheGameThatThisProgramRuns)
{
    // This comes first because starting the JVM is what makes Java load the library.
    JavaVM* const started = jvm();
    EXPECT_THAT(libraryPath(), EndsWith("/libdessert-kitchen-jni.so"))
        << "where this program's game::state is";
    EXPECT_EQ(game::loadedJavaVm(), started) << "JNI_OnLoad has run in this copy";
}

} // namespace
} // namespace test
