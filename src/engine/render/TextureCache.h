// The textures of picture assets, loaded once and shared by name.
#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class TextureCache
{
public:
    // Null when the picture is missing or broken, which is reported.
    TextureRef get(const std::string& name);
    // Drops the textures that only the cache still holds.
    void freeUnused();
    bool holds(const std::string& name) const { return loaded.contains(name); }

private:
    std::unordered_map<std::string, TextureRef> loaded;
};

// A texture of its own from the bytes of a picture file; null when they are none.
TextureRef decodeTexture(std::string_view bytes);

} // namespace engine
