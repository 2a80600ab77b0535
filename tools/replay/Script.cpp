/*
 * Carries out one script line: the first word picks the command, and its arguments are checked
 * before the game is touched, except that set reads straight into the game's state. A result of
 * false means that the line was refused. film outlasts its own line: it leaves a callback in the
 * driver that goes on taking pictures during the frames of later commands.
 */
#include "replay/Script.h"

#include "app/GameState.h"
#include "app/Host.h"
#include "app/ScreenManager.h"
#include "engine/core/Services.h"
#include "engine/scene/Scenes.h"
#include "replay/Player.h"

#include <chrono>
#include <iomanip>
#include <map>
#include <sstream>

namespace replay {

using namespace engine;
using game::state;

namespace {

// The words after a command's name.
class Arguments
{
public:
    explicit Arguments(std::istream& words) : words(words) {}

    // Reads exactly these values, and nothing may follow them.
    template <typename... Values>
    bool are(Values&... values)
    {
        // Reading stops at the first value that fails, and a leftover word refuses the line: two
        // numbers take "10 20" but not "10" or "10 20 30". Without values it only checks that the
        // line has ended.
        return (static_cast<bool>(words >> values) && ...) && rest().empty();
    }

    std::string word()
    {
        std::string text;
        words >> text;
        return text;
    }

    std::string rest()
    {
        std::string text;
        std::getline(words >> std::ws, text);
        // Inner spaces stay, so a file name may have them. When nothing is left, npos + 1 is 0 and
        // the erase gives an empty string.
        return text.erase(text.find_last_not_of(" \t\r") + 1);
    }

private:
    std::istream& words;
};

bool isDuration(double seconds)
{
    // The upper bound keeps the frame count, at most 60 million, within an int.
    return seconds >= 0 && seconds <= 1e6;
}

bool touch(Driver& game, void (Driver::*gesture)(Vec2), Arguments& arguments)
{
    Vec2 point;
    if (!arguments.are(point.x, point.y))
        return false;
    (game.*gesture)(point);
    return true;
}

bool callBack(Driver& game, const std::string& name)
{
    using namespace game::callbacks;
    static const std::map<std::string_view, void (*)()> callbacks = {
        {"myCppFunction", myCppFunction},
        {"myInternetMessage", myInternetMessage},
        {"NotAvailAd", NotAvailAd},
        {"AvailAd", AvailAd},
        {"endGame", endGame},
        {"initGameViaNative", initGameViaNative},
        {"ShowBannerAd", ShowBannerAd},
        {"HideBannerAd", HideBannerAd},
    };
    const auto found = callbacks.find(name);
    if (found == callbacks.end())
        return false;
    found->second();
    // Gives the game a frame to act on the call before the next line is read.
    game.frame();
    return true;
}

bool setGlobal(Arguments& arguments)
{
    const std::string name = arguments.word();
    auto& fruit = state.Fruit_Number;
    if (name == "Fruit_Number")
        return arguments.are(fruit[1], fruit[2], fruit[3]);
    if (name == "FP_MoldIndex")
        return arguments.are(state.FP_MoldIndex);
    if (name == "Total_Roll")
        return arguments.are(state.Total_Roll) && state.Total_Roll >= 0 && state.Total_Roll <= 3;
    if (name == "requestVideoItemIndex")
        return arguments.are(state.requestVideoItemIndex);
    return name == "isDebug" && arguments.are(state.isDebug);
}

void bench(Driver& game, int frames, std::ostream& out)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        game.frame();
        game.engine().draw();
    }
    // Wall time of step and draw together, as a mean in milliseconds: 120 frames in 600 ms print
    // 5.000. The caller has made sure that frames is above zero. The time in front is still game
    // time.
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    printLine(out, game.now(), "bench", formatted("%.3f", spent.count() / frames));
}

void film(Driver& game, double interval, const std::string& prefix)
{
    // Drops an earlier film first, so a new one replaces it and an interval of 0 just stops it.
    game.afterFrame = nullptr;
    if (interval == 0)
        return;
    game.afterFrame = [&game, interval, prefix, due = game.now() + interval, number = 0]() mutable {
        // Half a frame of slack absorbs rounding in the clock. due moves on by the interval and
        // not from now, so lateness does not add up: 0.5 gives a picture every 30 frames.
        if (game.now() < due - frameInterval / 2)
            return;
        due += interval;
        game.shot(formatted("%s%04d.png", prefix.c_str(), ++number));
    };
}

// Does `action` when the arguments were right.
bool when(bool understood, const std::function<void()>& action)
{
    if (understood)
        action();
    return understood;
}

} // namespace

void printLine(std::ostream& out, double time, std::string_view kind, std::string_view text)
{
    out << formatted("%.3f ", time) << kind << (text.empty() ? "" : " ") << text << '\n';
}

bool runCommand(Driver& game, const std::string& line, std::ostream& out)
{
    std::istringstream words(line);
    Arguments arguments(words);
    const std::string command = arguments.word();
    double seconds = 0;
    int frames = 0;
    Vec2 from;
    Vec2 to;

    if (command == "wait")
        return when(arguments.are(seconds) && isDuration(seconds), [&] { game.wait(seconds); });
    if (command == "down")
        return touch(game, &Driver::down, arguments);
    if (command == "move")
        return touch(game, &Driver::move, arguments);
    if (command == "up")
        return touch(game, &Driver::up, arguments);
    if (command == "tap")
        return touch(game, &Driver::tap, arguments);
    if (command == "drag")
        return when(arguments.are(from.x, from.y, to.x, to.y), [&] { game.drag(from, to); });
    if (command == "back")
        return when(arguments.are(), [&] { game.back(); });
    if (command == "background")
        return when(arguments.are(), [&] { game.engine().enterBackground(); });
    if (command == "foreground")
        return when(arguments.are(), [&] { game.engine().enterForeground(); });
    if (command == "host")
        return callBack(game, arguments.rest());
    if (command == "open")
        return when(game::ScreenManager::open(arguments.rest()), [] { scenes().applyChange(); });
    if (command == "set")
        return setGlobal(arguments);
    if (command == "bench")
        return when(arguments.are(frames) && frames > 0, [&] { bench(game, frames, out); });
    if (command == "play")
        return when(arguments.are(), [&] {
            // Being stuck is only logged: the command still counts as understood, and the script
            // goes on.
            if (!finishScreen(game))
                logLine("The player is stuck");
        });
    if (command == "shot") {
        const std::string file = arguments.rest();
        // A picture that cannot be saved refuses the line, just as a missing name does.
        return !file.empty() && game.shot(file);
    }
    // The prefix is a single word, unlike the file name of shot, because the interval follows it.
    if (std::string prefix; command == "film")
        return when(arguments.are(prefix, seconds) && isDuration(seconds),
                    [&] { film(game, seconds, prefix); });
    return false;
}

} // namespace replay
