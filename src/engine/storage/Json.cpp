/*
 * Wraps nlohmann's parser so that reading JSON needs no exceptions. Text is first scanned for its
 * nesting and then parsed into one shared document. Lookups return values that point into that
 * document and share its ownership. A failed lookup holds a null pointer, which reads as JSON
 * null, so further lookups on it fail quietly too.
 */
#include "engine/storage/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace engine {
namespace {

using Value = nlohmann::json;

const Value& valueOf(const std::shared_ptr<const void>& pointer)
{
    static const Value nothing;
    return pointer ? *static_cast<const Value*>(pointer.get()) : nothing;
}

// A few megabytes of brackets would otherwise cost a gigabyte of memory.
bool isTooDeep(std::string_view text)
{
    constexpr int deepest = 64;
    int depth = 0;
    bool inString = false;
    // Stops at the 65th open level. Brackets inside strings do not count, and a backslash there
    // skips the next character, so an escaped quote does not end the string.
    for (std::size_t i = 0; i < text.size() && depth <= deepest; ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\' ? 1 : 0;
        else if (c == '[' || c == '{')
            ++depth;
        else if (c == ']' || c == '}')
            --depth;
    }
    return depth > deepest;
}

} // namespace

Json Json::parse(std::string_view text)
{
    Json result;
    if (isTooDeep(text))
        return result;
    // The last argument turns exceptions off; broken text then gives a discarded value, and the
    // result stays empty.
    if (auto document = Value::parse(text, nullptr, false); !document.is_discarded())
        result.value = std::make_shared<const Value>(std::move(document));
    return result;
}

bool Json::isArray() const
{
    return valueOf(value).is_array();
}

Json Json::operator[](const std::string& member) const
{
    Json result;
    // On anything but an object, find() gives end(), so no type check is needed. A member whose
    // value is null is found and does exist.
    if (const auto found = valueOf(value).find(member); found != valueOf(value).end())
        result.value = {value, &*found};
    return result;
}

Json Json::operator[](std::size_t index) const
{
    Json result;
    // size() is 0 for anything but an array, so this one test covers a wrong type as well as an
    // index past the end, which the library does not check.
    if (index < size())
        result.value = {value, &valueOf(value)[index]};
    return result;
}

std::size_t Json::size() const
{
    return isArray() ? valueOf(value).size() : 0;
}

std::vector<Json> Json::elements() const
{
    std::vector<Json> result(size());
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = (*this)[i];
    return result;
}

std::optional<std::string> Json::string() const
{
    return valueOf(value).is_string() ? std::optional(valueOf(value).get<std::string>()) : std::nullopt;
}

std::optional<float> Json::number() const
{
    if (!valueOf(value).is_number())
        return std::nullopt;
    // An infinity would reach whoever turns the number into an int.
    const auto number = valueOf(value).get<double>();
    // Compared as a double, before narrowing: 1e39 is above a float's largest value, about 3.4e38,
    // and gives nothing.
    return std::abs(number) <= std::numeric_limits<float>::max() ? std::optional(static_cast<float>(number))
                                                                 : std::nullopt;
}

} // namespace engine
