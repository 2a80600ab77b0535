// The game in a real window on a virtual X display, played with the pointer and keys that xdotool
// sends, as a desktop player would play it.
#include "support/GameTest.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

pid_t start(std::vector<std::string> words, const fs::path& output,
            const std::vector<std::string>& environment)
{
    const pid_t child = fork();
    if (child == 0) {
        const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        for (const std::string& setting : environment)
            putenv(const_cast<char*>(setting.c_str()));
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

std::string contentOf(const fs::path& file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// What a command printed.
std::string ask(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    return out;
}

// Xvfb's warnings share the file, so the number is the whole line that holds only digits.
std::string displayNumberIn(const std::string& text)
{
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = text.substr(start, end - start);
        if (!line.empty() && std::ranges::all_of(line, [](char c) { return c >= '0' && c <= '9'; }))
            return line;
    }
    return {};
}

bool hasProgram(const std::string& name)
{
    return !ask("command -v " + name).empty();
}

class RealWindow : public Test
{
protected:
    void SetUp() override
    {
        if (!hasProgram("Xvfb") || !hasProgram("xdotool"))
            GTEST_SKIP() << "needs Xvfb and xdotool";

        // Xvfb chooses a free display and writes its number.
        const fs::path number = home.path / "display";
        xServer =
            start({"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, number, {});
        ASSERT_TRUE(within(10s, [&] { return !displayNumberIn(contentOf(number)).empty(); }));
        display = ":" + displayNumberIn(contentOf(number));

        game = start({GAME_PROGRAM, "--verbose"}, log,
                     {"DISPLAY=" + display, "HOME=" + home.path.string(),
                      "XDG_DATA_HOME=" + (home.path / "data").string(), "SDL_AUDIODRIVER=dummy"});
        window = ask(xdotool("search --sync --onlyvisible --name 'My Game' | head -n 1"));
        window.erase(window.find_last_not_of('\n') + 1);
        ASSERT_FALSE(window.empty()) << contentOf(log);
    }

    void TearDown() override
    {
        for (const pid_t child : {game, xServer})
            if (child > 0) {
                kill(child, SIGTERM);
                waitpid(child, nullptr, 0);
            }
    }

    std::string xdotool(const std::string& words) const { return "DISPLAY=" + display + " xdotool " + words; }

    template <typename Condition>
    static bool within(std::chrono::seconds patience, Condition condition)
    {
        for (auto deadline = std::chrono::steady_clock::now() + patience;
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(50ms))
            if (condition())
                return true;
        return false;
    }

    bool logs(const std::string& line, std::chrono::seconds patience = 5s) const
    {
        return within(patience, [&] { return contentOf(log).find(line + "\n") != std::string::npos; });
    }

    // Where a point of the visible area, y up, lies in the window now: the picture keeps its shape,
    // with bars on two sides.
    Vec2 inWindow(Vec2 point) const
    {
        std::istringstream geometry(ask(xdotool("getwindowgeometry --shell " + window)));
        Vec2 size;
        for (std::string line; std::getline(geometry, line);) {
            if (line.starts_with("WIDTH="))
                size.x = std::stof(line.substr(6));
            if (line.starts_with("HEIGHT="))
                size.y = std::stof(line.substr(7));
        }
        const float scale = std::min(size.x / 768, size.y / 1024);
        const Vec2 bars = (size - Vec2{768, 1024} * scale) / 2;
        return {bars.x + point.x * scale, bars.y + (1024 - point.y) * scale};
    }

    void pointerTo(Vec2 point) const
    {
        const Vec2 spot = inWindow(point);
        std::system(
            xdotool(formatted("mousemove --window %s %.0f %.0f", window.c_str(), spot.x, spot.y)).c_str());
    }

    void click(Vec2 point) const
    {
        pointerTo(point);
        std::system(xdotool("click 1").c_str());
    }

    void drag(Vec2 from, Vec2 to) const
    {
        pointerTo(from);
        std::system(xdotool("mousedown 1").c_str());
        for (int step = 1; step <= 10; ++step) {
            std::this_thread::sleep_for(30ms);
            pointerTo(from + (to - from) * (step / 10.0F));
        }
        std::system(xdotool("mouseup 1").c_str());
    }

    // The touches that the running screen logged, in its points.
    std::vector<Vec2> touches(const std::string& label) const
    {
        std::vector<Vec2> points;
        std::string text = contentOf(log);
        text.erase(0, text.rfind("screen "));
        // Not std::regex, whose inlined code GCC 12 warns about in the sanitized build.
        const std::string opening = label + ": X= ";
        for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
            Vec2 point;
            if (std::sscanf(text.c_str() + at + opening.size(), "%f  and  Y=%f", &point.x, &point.y) == 2)
                points.push_back(point);
        }
        return points;
    }

    TemporaryFolder home;
    fs::path log = home.path / "log";
    std::string display;
    std::string window;
    pid_t xServer = -1;
    pid_t game = -1;
};

MATCHER_P(Near, point, "")
{
    return std::abs(arg.x - point.x) < 3 && std::abs(arg.y - point.y) < 3;
}

// The arrows of the selection's board, in visible points.
constexpr Vec2 previousArrow{86, 567};
constexpr Vec2 nextArrow{675, 567};

TEST_F(RealWindow, ClicksDragsAndTheEscapeKeyReachTheGameAlsoAfterAResize)
{
    ASSERT_TRUE(logs("screen Splash"));
    // Play wakes up 15 s into the splash screen, later on a busy machine, where the game clamps its long
    // frames; a click before then goes unheard.
    std::this_thread::sleep_for(15s);
    ASSERT_TRUE(within(60s, [&] {
        click({403, 490});
        return logs("screen LevelSelect");
    })) << contentOf(log);
    std::this_thread::sleep_for(1s);

    const auto clicks = [&] {
        const std::string text = contentOf(log);
        int count = 0;
        for (auto at = text.find("sound button.mp3"); at != std::string::npos;
             at = text.find("sound button.mp3", at + 1))
            ++count;
        return count;
    };
    click({300, 260});
    ASSERT_TRUE(within(15s, [&] { return !touches("began").empty(); }));
    EXPECT_THAT(touches("began"), ElementsAre(Near(Vec2{300, 260})));

    // The swipe turns the page, after which the arrow back answers. The bars are left out.
    drag({560, 500}, {200, 500});
    std::this_thread::sleep_for(1500ms);
    std::system(xdotool("windowsize " + window + " 700 420").c_str());
    std::this_thread::sleep_for(500ms);
    const int before = clicks();
    click(previousArrow);
    EXPECT_TRUE(within(15s, [&] { return clicks() > before; }));
    EXPECT_THAT(touches("began").back(), Near(previousArrow));

    // The apple roll is two pages on; its first step asks before leaving.
    std::this_thread::sleep_for(1500ms);
    for (int page = 0; page < 2; ++page) {
        click(nextArrow);
        std::this_thread::sleep_for(1500ms);
    }
    click({384, 540});
    ASSERT_TRUE(logs("screen Apple_Roll_Level1")) << contentOf(log);
    std::this_thread::sleep_for(4s);
    std::system(xdotool("key --window " + window + " Escape").c_str());
    EXPECT_TRUE(logs("log ex-init1")) << "the exit alert opens\n" << contentOf(log);
}

} // namespace
} // namespace test
