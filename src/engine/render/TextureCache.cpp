#include "engine/render/TextureCache.h"

#include "engine/core/Services.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"

namespace engine {

TextureRef TextureCache::get(const std::string& name)
{
    const auto [entry, isNew] = loaded.try_emplace(name);
    if (isNew)
        entry->second = decodeTexture(files().readAsset(name));
    if (!entry->second)
        files().reportMissing(name);
    return entry->second;
}

void TextureCache::freeUnused()
{
    std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

TextureRef decodeTexture(std::string_view bytes)
{
    const auto image = Image::decode(bytes);
    return image ? renderer().makeTexture(*image) : nullptr;
}

} // namespace engine
