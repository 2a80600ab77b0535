// A read-only JSON value that never throws: whatever is absent or of another type reads as nothing,
// so a path like json["games"][0]["icon"].string() needs one check, at its end. Every value keeps
// its document alive.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Json
{
public:
    // Text that is no JSON, or is nested absurdly deep, gives a value that does not exist.
    static Json parse(std::string_view text);

    bool exists() const { return value != nullptr; }
    bool isArray() const;

    Json operator[](const std::string& member) const;
    Json operator[](std::size_t index) const;
    // The elements of an array.
    std::size_t size() const;
    std::vector<Json> elements() const;

    std::optional<std::string> string() const;
    // Nothing for a number beyond a float's range.
    std::optional<float> number() const;

private:
    std::shared_ptr<const void> value;
};

} // namespace engine
