/*
 * Loads one JSON object into a map at construction, lets set track whether a value really differs,
 * and has save write the whole map back only after such a change.
 */
#include "engine/storage/Settings.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace engine {

Settings::Settings(const Files& files) : path(files.writablePath("settings.json"))
{
    const auto stored = nlohmann::json::parse(readFile(path), nullptr, false);
    if (!stored.is_object()) {
        // A file that does not exist is no damage, so only one that is there and yields no JSON
        // object is logged.
        if (std::error_code ignored; std::filesystem::exists(path, ignored))
            logLine("%s is damaged; starting with no settings", path.c_str());
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        // Values of other kinds, such as null, fractions and lists, are skipped, so the next save
        // drops them from the file.
        if (value.is_boolean())
            values[key] = value.get<bool>();
        else if (value.is_number_integer())
            values[key] = value.get<int>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
    }
}

void Settings::set(const std::string& key, const Value& value)
{
    const auto [entry, isNew] = values.try_emplace(key, value);
    // try_emplace leaves an existing value alone, so the old one can still be compared here. A
    // change of type counts as well: 1 and true differ.
    isChanged = isChanged || isNew || entry->second != value;
    entry->second = value;
}

// A failed save waits for the next change, so a full disk is not tried sixty times a second.
void Settings::save()
{
    if (!std::exchange(isChanged, false))
        return;
    auto document = nlohmann::json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    // Without `replace`, dump would throw on a string that is not valid UTF-8.
    writeFile(path, document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

} // namespace engine
