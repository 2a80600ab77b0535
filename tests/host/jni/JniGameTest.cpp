/*
 * Builds a running game for each test and takes it down again, with its log lines collected in
 * events. The constructor discards what start-up has logged and called, so a test sees only its
 * own effects.
 */
#include "JniGameTest.h"

#include "app/GameApplication.h"
#include "host/jni/JniHost.h"

#include <cstdlib>

namespace test {

JniGameTest::JniGameTest()
{
    setActivityFlag("online", false);
    setActivityFlag("answers", false);
    // The listener is set before the engine exists, so that start-up lines reach it too.
    engine::setLogListener([this](engine::Topic topic, std::string_view text) {
        events.push_back({topic, std::string(text)});
    });
    game = std::make_unique<engine::Engine>(
        engine::EngineConfig{.assetDirectory = DESSERT_TEST_ASSETS,
                             .writableDirectory = data.path,
                             .headless = true,
                             .silent = true},
        std::make_unique<game::GameApplication>(std::make_unique<game::JniHost>(jvm())));
    frame();
    takeCalls();
    events.clear();
}

JniGameTest::~JniGameTest()
{
    // What a test posted but did not wait for stays with its own game.
    frame();
    // The engine goes before the listener, so lines logged while it shuts down still have
    // somewhere to go.
    game.reset();
    engine::setLogListener({});
}

void JniGameTest::TearDown()
{
    // This runs before the destructor, so the destructor's last frame is not covered.
    EXPECT_FALSE(mainEnv()->ExceptionCheck());
    const std::string said = takeJvmOutput();
    EXPECT_TRUE(said.empty()) << "the JVM says: " << said.substr(0, 2000);
}

void JniGameTest::frame()
{
    game->step(engine::frameInterval);
}

} // namespace test
