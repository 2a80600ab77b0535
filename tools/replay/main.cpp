/*
 * Builds the options from the command line, then plays a script from a file or standard input
 * until it ends or the game quits. Game events and an ok for each command go to standard output,
 * complaints to standard error. The exit code is 0 at the end, 1 after an exception and 2 for a
 * bad option, file or script line.
 */
#include "replay/Script.h"

#include <charconv>
#include <fstream>
#include <iostream>

using namespace replay;

namespace {

constexpr const char* usage =
    "usage: replay [--size WxH] [--data DIR] [--assets DIR] [--seed N] [--service URL] [--sound] [SCRIPT]\n";

bool applyOption(Options& options, std::string_view name, std::string_view value)
{
    if (name == "--size") {
        const auto size = engine::parseSize(value);
        options.size = size.value_or(options.size);
        return size.has_value();
    }
    if (name == "--seed") {
        const auto [end, error] = std::from_chars(value.begin(), value.end(), options.seed);
        // The number must fill the whole value, so "12x" is refused, as is one too large for 32
        // bits.
        return error == std::errc{} && end == value.end();
    }
    if (name == "--data")
        options.data = value;
    else if (name == "--assets")
        options.assets = value;
    else if (name == "--service")
        options.service = value;
    else
        return false;
    return true;
}

int play(Options options, std::istream& script)
{
    options.onEvent = [](const Event& event) {
        printLine(std::cout, event.time, nameOf(event.topic), event.text);
    };
    Driver game(std::move(options));
    // Lets a program at the other end of a pipe see the launch events before it sends a line.
    std::cout.flush();

    int number = 0;
    // Asks about quitting first, so that it does not wait for another line once the game is over.
    for (std::string line; !game.engine().hasQuit() && std::getline(script, line);) {
        // Counts blank and # lines too, so that the number matches the file.
        ++number;
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#')
            continue;
        if (!runCommand(game, line, std::cout)) {
            std::cerr << "replay: line " << number << ": cannot do \"" << line << "\"\n";
            return 2;
        }
        printLine(std::cout, game.now(), "ok");
        std::cout.flush();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    std::ifstream file;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            std::cout << usage;
            return 0;
        }
        if (argument == "--sound") {
            options.withSound = true;
        } else if (!argument.starts_with('-') && !file.is_open()) {
            // Only the first bare word is the script; a second one falls through to the usage
            // message.
            file.open(argv[i]);
            if (!file) {
                std::cerr << "replay: cannot read " << argument << '\n';
                return 2;
            }
        } else if (i + 1 == argc || !applyOption(options, argument, argv[++i])) {
            std::cerr << usage;
            return 2;
        }
    }

    try {
        return play(std::move(options), file.is_open() ? file : std::cin);
    } catch (const std::exception& error) {
        std::cerr << "replay: " << error.what() << '\n';
        return 1;
    }
}
