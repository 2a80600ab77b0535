/*
 * Formats printf-style text and hands each report, with its control characters blanked, to the one
 * listener; with none set, reports are dropped.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

LogListener currentListener;

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* format, va_list arguments)
{
    // A va_list can be walked only once, so the measuring pass gets a copy.
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);

    // A formatting error gives a negative length, which becomes an empty text.
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

} // namespace

const char* nameOf(Topic topic)
{
    // Must stay in the order of Topic, whose value is the index; at() throws beyond the end.
    constexpr std::array names{"log", "screen", "sound", "music", "missing", "host", "end"};
    return names.at(static_cast<std::size_t>(topic));
}

void setLogListener(LogListener listener)
{
    currentListener = std::move(listener);
}

void report(Topic topic, std::string_view text)
{
    if (!currentListener)
        return;
    // Text from the web is logged too, and must not be able to forge a line or steer a terminal.
    std::string line(text);
    // Taken as unsigned, the bytes of UTF-8 letters are above 127 and are kept.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' ' || c == 127; }, ' ');
    currentListener(topic, line);
}

void logLine(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string text = formatList(format, arguments);
    va_end(arguments);
    report(Topic::Log, text);
}

std::string formatted(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatList(format, arguments);
    va_end(arguments);
    return text;
}

} // namespace engine
