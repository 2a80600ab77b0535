/*
 * Starts the desktop game as a separate process with chosen arguments and checks its exit code and
 * both output streams. Each test gives the process a temporary home, and two of them also take the
 * display away, so that the program has to end by itself whether or not it accepts its arguments.
 * Three exit codes are told apart: 0 for help, 2 for bad arguments and 1 for a missing display.
 */
#include "replay/Driver.h"
#include "support/Program.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace testing;

class TheGame : public Test
{
protected:
    // Somewhere of its own to keep its settings.
    Finished run(const std::vector<std::string>& arguments, std::vector<Environment> environment = {})
    {
        // The list is taken by value, so these additions stay out of the caller's own list.
        environment.push_back({"HOME", home.path.string()});
        environment.push_back({"XDG_DATA_HOME", (home.path / "data").string()});
        return runProgram(GAME_PROGRAM, arguments, {}, environment);
    }

    const replay::TemporaryFolder home;
};

// Naming x11 keeps SDL from falling back to a video driver that needs no display.
const std::vector<Environment> noDisplay{
    {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", "x11"}};

TEST_F(TheGame, ExplainsItselfWhenAsked)
{
    const Finished finished = run({"--help"});
    EXPECT_EQ(finished.exitCode, 0);
    EXPECT_THAT(finished.out, StartsWith("usage: dessert-kitchen [--size WxH] [--verbose] [--help]\n"));
    EXPECT_THAT(finished.out, HasSubstr("Escape is the back key"));
    EXPECT_EQ(finished.err, "");
}

TEST_F(TheGame, RefusesAnOptionItDoesNotKnow)
{
    for (const auto& arguments : std::vector<std::vector<std::string>>{{"--bogus"},
                                                                       {"play"},
                                                                       {"--size"},
                                                                       {"--size", "800"},
                                                                       {"--size", "10x10"},
                                                                       {"--size", "800x600x2"},
                                                                       {"--verbose", "--size", "5000x600"}}) {
        // Without a display an option accepted by mistake would end in code 1, as in the next
        // test, so code 2 shows that the arguments are judged first.
        const Finished finished = run(arguments, noDisplay);
        EXPECT_EQ(finished.exitCode, 2) << arguments.back();
        EXPECT_THAT(finished.err, StartsWith("usage: dessert-kitchen")) << arguments.back();
        EXPECT_EQ(finished.out, "") << arguments.back();
    }
}

TEST_F(TheGame, WithoutADisplaySaysSoInOneLine)
{
    for (const auto& arguments : std::vector<std::vector<std::string>>{{}, {"--size", "1024x768"}}) {
        const Finished finished = run(arguments, noDisplay);
        EXPECT_EQ(finished.exitCode, 1);
        // The pattern has to match the whole text, and its only newline is the last character, so
        // a second line would fail.
        EXPECT_THAT(finished.err, MatchesRegex("dessert-kitchen: [^\n]*display[^\n]*\n"));
        EXPECT_EQ(finished.out, "");
    }
}

} // namespace
} // namespace test
