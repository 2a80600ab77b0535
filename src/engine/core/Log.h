// Everything the engine has to tell goes to one listener: the desktop prints it, replay and the tests
// record it. Main loop only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class Topic
{
    Log,
    Screen,  // a scene starts to run
    Sound,   // an effect starts
    Music,   // the music starts from its beginning
    Missing, // an asset cannot be used
    Host,    // the program asks something of its host
    End,     // the program quits
};

const char* nameOf(Topic topic);

using LogListener = std::function<void(Topic, std::string_view)>;
void setLogListener(LogListener listener);

void report(Topic topic, std::string_view text);

[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

} // namespace engine
