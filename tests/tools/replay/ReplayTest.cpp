/*
 * Runs the replay program in a child process, feeds it scripts and checks the lines it prints. The
 * fixture's replay() hands back the raw result, for runs that should fail; play() also expects a
 * good exit and an empty error stream, and splits the output into timed lines. The tests then pick
 * lines by kind, or those after a given command, and compare them. Each run is a new process, so
 * two runs share stored settings only when they are given the same data folder.
 */
#include "engine/storage/Files.h"
#include "replay/Driver.h"
#include "support/Program.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// One line of output: "0.500 ok" has the time 0.5, the kind "ok" and an empty text.
struct Line
{
    double time = 0;
    std::string kind;
    std::string text;
};

// Reads "TIME KIND TEXT", TIME with three decimals and KIND in lower case; nothing when it is not that.
std::optional<Line> parse(const std::string& line)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t point = line.find('.');
    // Skips the point, three decimals and a space: in "12.345 ok" the point is at 2 and the kind
    // starts at 7. Without a point the sum wraps round, but the check below rejects that case
    // before the line is indexed.
    const std::size_t kindStart = point + 5;
    // The order matters: the length is checked before the character in front of the kind is read,
    // and the digits are checked last, when both ranges are known to lie within the line.
    if (point == 0 || point == std::string::npos || line.size() <= kindStart || line[kindStart - 1] != ' ' ||
        !std::all_of(line.begin(), line.begin() + static_cast<long>(point), isDigit) ||
        !std::all_of(line.begin() + static_cast<long>(point) + 1,
                     line.begin() + static_cast<long>(kindStart) - 1, isDigit))
        return std::nullopt;
    // When no text follows the kind, find() gives npos and the end of the line is taken instead.
    // Only the first space splits, so the text may contain spaces itself.
    const std::size_t kindEnd = std::min(line.find(' ', kindStart), line.size());
    const std::string kind = line.substr(kindStart, kindEnd - kindStart);
    if (kind.empty() || !std::ranges::all_of(kind, [](char c) { return c >= 'a' && c <= 'z'; }))
        return std::nullopt;
    return Line{std::stod(line.substr(0, kindStart - 1)), kind,
                kindEnd < line.size() ? line.substr(kindEnd + 1) : ""};
}

// Parses what replay printed, failing the test on a line that is not "TIME KIND TEXT".
std::vector<Line> linesOf(const Finished& finished)
{
    std::vector<Line> lines;
    for (const std::string& line : finished.outLines()) {
        // A bad line fails the test but does not end the loop, so all bad lines are shown at once.
        if (const auto parsed = parse(line))
            lines.push_back(*parsed);
        else
            ADD_FAILURE() << "not TIME KIND TEXT: " << line;
    }
    return lines;
}

// What follows the n-th "ok".
std::vector<Line> after(const std::vector<Line>& lines, int oks)
{
    auto line = lines.begin();
    // Each "ok" takes one off the count, and the loop stops just past the last one wanted. With 0
    // all lines are returned; with more than there are, none.
    while (oks > 0 && line != lines.end())
        oks -= (line++)->kind == "ok";
    return {line, lines.end()};
}

// Keeps the order of the output and any duplicates, which the tests rely on to compare sequences
// and to count.
std::vector<std::string> texts(const std::vector<Line>& lines, const std::string& kind)
{
    std::vector<std::string> found;
    for (const Line& line : lines)
        if (line.kind == kind)
            found.push_back(line.text);
    return found;
}

// The size of a PNG file from its header; nothing when it is not one.
std::optional<std::pair<int, int>> pngSize(const fs::path& file)
{
    // A PNG starts with 8 bytes of signature, then the length and type of the first chunk, 4 bytes
    // each. Width and height follow at 16 and 20, so 24 bytes are enough.
    const std::string bytes = engine::readFile(file);
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0)
        return std::nullopt;
    const auto number = [&](std::size_t at) {
        int value = 0;
        // The highest byte comes first: 0, 0, 3, 0 gives 3 * 256 + 0 = 768. The cast keeps bytes
        // above 127 from counting as negative.
        for (std::size_t i = at; i < at + 4; ++i)
            value = value * 256 + static_cast<unsigned char>(bytes[i]);
        return value;
    };
    return std::pair{number(16), number(20)};
}

// Gives each test a new temporary folder and two ways to run the program: replay() judges nothing,
// play() expects success.
class Replay : public Test
{
protected:
    Finished replay(const std::string& script, const std::vector<std::string>& arguments = {})
    {
        return runProgram(REPLAY_PROGRAM, arguments, script);
    }

    // Plays the script and expects it to finish well.
    std::vector<Line> play(const std::string& script, const std::vector<std::string>& arguments = {})
    {
        const Finished finished = replay(script, arguments);
        // Neither check ends the method, so the lines are still returned and the caller's own
        // checks show how far the run got.
        EXPECT_EQ(finished.exitCode, 0) << finished.err;
        EXPECT_EQ(finished.err, "");
        return linesOf(finished);
    }

    const replay::TemporaryFolder folder;
};

// Peels the first apple, and slices and dices it until the first praise.
const std::string peelAndSlice = R"(open Apple_Roll_Level1
wait 3
down 560 460
up 560 460
wait 4
tap 520 460
wait 4
tap 470 460
wait 4
tap 420 460
wait 4
tap 380 460
wait 4
tap 480 460
wait 4
tap 400 468
wait 4
tap 530 460
wait 4
tap 460 460
wait 4
)";

TEST_F(Replay, TellsOfEachCommandAndWhatHappened)
{
    const fs::path shot = folder.path / "kitchen.png";
    const auto lines = play("wait 0.5\n"
                            "open Apple_Roll_Level1\n"
                            "wait 3\n"
                            "down 560 460\n"
                            "move 561 460\n"
                            "up 561 460\n"
                            "wait 0.5\n"
                            "set Total_Roll 1\n"
                            "set Fruit_Number 2 4 6\n"
                            "set FP_MoldIndex 3\n"
                            "shot " +
                            shot.string() +
                            "\n"
                            "bench 3\n"
                            "background\n"
                            "foreground\n"
                            "back\n"
                            "host initGameViaNative\n"
                            "host endGame\n"
                            "wait 5\n");

    ASSERT_FALSE(lines.empty());
    // Eighteen commands are sent. endGame ends the game, so "end" is printed before that command's
    // "ok", and the last wait gets none.
    EXPECT_THAT(texts(lines, "ok"), SizeIs(17)) << "the game ends before the last command";
    EXPECT_EQ(lines.back().kind, "ok");
    EXPECT_EQ(lines[lines.size() - 2].kind, "end");
    EXPECT_THAT(texts(lines, "log"), Contains("Portrait"));
    EXPECT_THAT(texts(lines, "screen"), ElementsAre("Splash", "Apple_Roll_Level1"));
    EXPECT_THAT(texts(lines, "music"), ElementsAre("BackgroundMusic.mp3"));
    // Only a superset is asked for, as the screen may play other sounds meanwhile.
    EXPECT_THAT(texts(lines, "sound"), IsSupersetOf({"Apple_Roll1.mp3", "tool_pick_up.mp3"}));
    EXPECT_THAT(texts(lines, "host"), IsSupersetOf({"hideAd", "loadApp"}));
    EXPECT_THAT(texts(lines, "missing"), IsEmpty());
    EXPECT_THAT(texts(lines, "bench"), ElementsAre(MatchesRegex("[0-9]+\\.[0-9]{3}")));
    // No size is given, so this is also the check of the default one.
    EXPECT_EQ(pngSize(shot), std::pair(768, 1024));
    // Equal times are allowed, as several lines can belong to one frame.
    EXPECT_TRUE(std::ranges::is_sorted(lines, {}, &Line::time));
}

// Touches, the back key and the host's callbacks are followed by one frame; the rest take none.
TEST_F(Replay, CommandsTakeTheirFrames)
{
    struct Command
    {
        std::string line;
        int frames;
    };
    const Command commands[] = {
        {"wait 0.5", 30},
        {"down 10 10", 1},
        {"move 20 10", 1},
        {"up 20 10", 1},
        {"back", 1},
        {"background", 0},
        {"foreground", 0},
        {"host AvailAd", 1},
        {"bench 4", 4},
        {"set Total_Roll 2", 0},
        {"open Apple_Roll_Level1", 0},
        {"wait 0", 0},
    };
    std::string script;
    for (const Command& command : commands)
        script += command.line + "\n";
    // Called on the spot: oks holds the time of each command's "ok", in script order.
    const auto oks = [&] {
        std::vector<double> times;
        for (const Line& line : play(script))
            if (line.kind == "ok")
                times.push_back(line.time);
        return times;
    }();
    ASSERT_THAT(oks, SizeIs(std::size(commands)));
    double before = 0;
    for (std::size_t i = 0; i < oks.size(); ++i) {
        // Times are printed to three decimals, so each may be 0.0005 off and the difference of two
        // 0.001. One frame lasts about 0.0167, so a single frame too many or too few still fails.
        EXPECT_NEAR(oks[i] - before, commands[i].frames / 60.0, 0.0011) << commands[i].line;
        before = oks[i];
    }
}

TEST_F(Replay, TellsOfMissingAssetsOnceAndGoesOn)
{
    // The assets come from an empty folder. The screen is opened twice, so its background is asked
    // for again, yet it may be reported only once.
    const auto lines = play("open Apple_Roll_Level1\nwait 3\nopen Apple_Roll_Level1\nwait 1\n",
                            {"--assets", folder.path.string()});
    const auto missing = texts(lines, "missing");
    EXPECT_THAT(missing, Contains("bg.png"));
    EXPECT_THAT(missing, Contains("Apple_Roll1.mp3"));
    EXPECT_EQ(std::ranges::count(missing, "bg.png"), 1);
    // All four commands are carried out, and play() has checked that missing assets do not spoil
    // the exit code.
    EXPECT_THAT(texts(lines, "ok"), SizeIs(4));
}

TEST_F(Replay, ReadsTheScriptFromAFile)
{
    const fs::path script = folder.path / "script.txt";
    ASSERT_TRUE(engine::writeFile(script, "# from a file\n\nwait 1\n"));
    // Standard input holds a line too; if it were read, its "ok" or its error would show. The
    // comment and the blank line in the file get no "ok".
    const auto lines = play("this is not read\n", {script.string()});
    EXPECT_THAT(texts(lines, "ok"), SizeIs(1));
}

TEST_F(Replay, ShotsHaveTheVisibleSize)
{
    // Both shapes are tried, as the log names the orientation that follows from the size.
    for (const auto& [size, width, height, shape] :
         {std::tuple{"720x1560", 720, 1560, "Portrait"}, {"1024x768", 1024, 768, "Landscape"}}) {
        const fs::path shot = folder.path / (std::string(size) + ".png");
        const auto lines = play("wait 0.1\nshot " + shot.string() + "\n", {"--size", size});
        EXPECT_EQ(pngSize(shot), std::pair(width, height)) << size;
        EXPECT_THAT(texts(lines, "log"), Contains(shape)) << size;
    }
}

TEST_F(Replay, KeepsItsSettingsInTheDataFolder)
{
    // The sound switch, which is the second button of the menu in the corner.
    const std::string soundOff =
        "open Apple_Roll_Level1\nwait 3.5\ntap 68 950\nwait 0.5\ntap 288 950\nwait 0.5\n";
    const std::string data = (folder.path / "data").string();
    // The music starts before the switch is tapped, so this first run still reports it. Only the
    // second run, with the same folder, shows that the setting was kept.
    EXPECT_THAT(texts(play(soundOff, {"--data", data}), "music"), ElementsAre("BackgroundMusic.mp3"));
    EXPECT_THAT(texts(play("open Apple_Roll_Level1\nwait 1\n", {"--data", data}), "music"), IsEmpty());
    EXPECT_THAT(texts(play("open Apple_Roll_Level1\nwait 1\n"), "music"), ElementsAre("BackgroundMusic.mp3"))
        << "without a folder, each run starts afresh";
}

TEST_F(Replay, TheSeedDecidesTheRandomChoices)
{
    const auto praises = [&](const char* seed) {
        std::vector<std::string> sounds = texts(play(peelAndSlice, {"--seed", seed}), "sound");
        // Takes out the sounds with Apple_Roll in their names, so that the comparison rests on the
        // remaining ones.
        std::erase_if(sounds,
                      [](const std::string& sound) { return sound.find("Apple_Roll") != std::string::npos; });
        return sounds;
    };
    const auto first = praises("1");
    EXPECT_EQ(praises("1"), first);
    EXPECT_THAT(first, Contains("particle.mp3")) << "the script reaches a praise";
    bool differs = false;
    // Another seed may happen to make the same choices, so one difference among four is enough.
    // Once it is found, || skips the remaining runs.
    for (const char* seed : {"2", "3", "4", "5"})
        differs = differs || praises(seed) != first;
    EXPECT_TRUE(differs);
}

TEST_F(Replay, IsOnlineExactlyWithAService)
{
    // The more-games button asks whether there is a network, and goes to the store only then.
    const std::string moreGames = "open Apple_Roll_Level1\nwait 3.5\ntap 710 950\nwait 0.5\n";
    const auto asks = [](const std::vector<Line>& lines) {
        // The first two "ok" belong to open and wait, so only requests from the tap onwards are
        // left. hideAd is dropped because it does not answer the button.
        auto requests = texts(after(lines, 2), "host");
        std::erase_if(requests, [](const std::string& request) { return request == "hideAd"; });
        return requests;
    };
    EXPECT_THAT(asks(play(moreGames)), ElementsAre("isConnected"));
    EXPECT_THAT(asks(play(moreGames, {"--service", "http://127.0.0.1:9"})),
                ElementsAre("isConnected", "showMoreApps"));
}

TEST_F(Replay, StopsAtALineItCannotDo)
{
    // Covers unknown commands and names, arguments that are missing, surplus, negative or not
    // numbers, values that are refused, and a command in the wrong case.
    for (const std::string line :
         {"dance", "wait", "wait -1", "wait soon", "down 10", "up 1 2 3", "back now", "host nobody",
          "open Apple_Roll_Level9", "set Total_Roll 9", "set Nothing 1", "bench 0", "shot", "Wait 1"}) {
        const Finished finished = replay("wait 0.1\n# a comment\n\n" + line + "\nwait 1\n");
        EXPECT_EQ(finished.exitCode, 2) << line;
        // The comment and the blank line count, which makes the bad line the fourth.
        EXPECT_THAT(finished.err, HasSubstr("line 4")) << line;
        // Only the first wait is confirmed: the script stops at the bad line and the wait after it
        // is not played.
        EXPECT_THAT(texts(linesOf(finished), "ok"), SizeIs(1)) << line;
    }
}

TEST_F(Replay, RefusesABadOption)
{
    // The script itself is good, so the empty output shows that the options are refused before
    // anything is played.
    for (const auto& arguments : std::vector<std::vector<std::string>>{{"--size", "10x10"},
                                                                       {"--size"},
                                                                       {"--seed", "one"},
                                                                       {"--seed", "-1"},
                                                                       {"--data"},
                                                                       {"--bogus", "1"},
                                                                       {"--verbose"}}) {
        const Finished finished = replay("wait 1\n", arguments);
        EXPECT_EQ(finished.exitCode, 2) << arguments.front();
        EXPECT_THAT(finished.err, StartsWith("usage: replay")) << arguments.front();
        EXPECT_EQ(finished.out, "") << arguments.front();
    }
    const Finished missing = replay("", {(folder.path / "no such script").string()});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_THAT(missing.err, HasSubstr("cannot read"));

    // Help that was asked for goes to standard output with code 0; after a bad option the same
    // text goes to the error stream with code 2.
    const Finished help = replay("", {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, StartsWith("usage: replay"));
}

} // namespace
} // namespace test
