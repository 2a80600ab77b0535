/*
 * Reads a particle system from an XML property list. parse() wraps the list's dict in a Dictionary
 * and lets it overwrite, key by key, a result that starts with the defaults. It fails only when
 * the XML does not load or no texture is named.
 */
#include "engine/effects/ParticleDefinition.h"

#include <pugixml.hpp>

#include <cstdlib>

namespace engine {
namespace {

class Dictionary
{
public:
    explicit Dictionary(pugi::xml_node dict) : dict(dict) {}

    // In a property list each value is the element after its key. The first match wins. A missing
    // key gives a null node, which reads as empty, so callers need no check.
    pugi::xml_node operator[](const std::string& key) const
    {
        for (const pugi::xml_node entry : dict.children("key"))
            if (key == entry.child_value())
                return entry.next_sibling();
        return {};
    }

    void read(const std::string& key, bool& value) const
    {
        // Unlike a number, an absent switch becomes false instead of keeping its value, which
        // agrees with the defaults of both switches.
        value = std::string_view((*this)[key].name()) == "true";
    }
    // The present value is the fallback, which is how defaults survive.
    void read(const std::string& key, float& value) const { value = (*this)[key].text().as_float(value); }
    void read(const std::string& key, Spread& value) const
    {
        read(key, value.mean);
        read(key + "Variance", value.variance);
    }
    void read(const std::string& key, Vec2& value) const
    {
        read(key + "X", value.x);
        read(key + "Y", value.y);
    }

private:
    pugi::xml_node dict;
};

Color parseColor(const char* text)
{
    // "#ff7a9c" gives 255, 122 and 156, as each cast keeps the low 8 bits. Text that is not
    // hexadecimal gives black.
    const auto rgb = std::strtoul(*text == '#' ? text + 1 : text, nullptr, 16);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), 255};
}

} // namespace

std::optional<ParticleDefinition> ParticleDefinition::parse(std::string_view propertyList)
{
    pugi::xml_document document;
    if (!document.load_buffer(propertyList.data(), propertyList.size()))
        return std::nullopt;
    const Dictionary keys(document.child("plist").child("dict"));

    ParticleDefinition result;
    result.texture = keys["texture"].child_value();
    // A document without a plist or dict ends here too, since its lookups come back empty.
    if (result.texture.empty())
        return std::nullopt;
    for (const pugi::xml_node color : keys["colors"].children("string"))
        result.colors.push_back(parseColor(color.child_value()));
    keys.read("additive", result.additive);
    keys.read("burst", result.burst);
    keys.read("rate", result.rate);
    keys.read("duration", result.duration);
    keys.read("lifespan", result.lifespan);
    keys.read("spawnVariance", result.spawnVariance);
    keys.read("angle", result.angle);
    keys.read("speed", result.speed);
    keys.read("gravity", result.gravity);
    keys.read("drag", result.drag);
    keys.read("size", result.size);
    keys.read("endScale", result.endScale);
    keys.read("rotation", result.rotation);
    keys.read("spin", result.spin);
    keys.read("alignToMotion", result.alignToMotion);
    keys.read("opacity", result.opacity);
    keys.read("fadeIn", result.fadeIn);
    keys.read("fadeOut", result.fadeOut);
    return result;
}

} // namespace engine
