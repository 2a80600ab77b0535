// Typed values by key that outlast a launch. They live in memory, so reading one is cheap; the Engine
// saves them at the end of a frame that changed any. A key that is absent, or holds another type,
// reads as false, 0 or "".
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Files;

class Settings
{
public:
    explicit Settings(const Files& files);

    bool getBool(const std::string& key) const { return get<bool>(key); }
    int getInt(const std::string& key) const { return get<int>(key); }
    std::string getString(const std::string& key) const { return get<std::string>(key); }

    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void setString(const std::string& key, const std::string& value) { set(key, value); }

    void save();

private:
    using Value = std::variant<bool, int, std::string>;

    template <typename T>
    T get(const std::string& key) const
    {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }
    void set(const std::string& key, const Value& value);

    std::filesystem::path path;
    std::map<std::string, Value> values;
    bool isChanged = false;
};

} // namespace engine
