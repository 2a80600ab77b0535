#include "engine/render/TextureCache.h"

#include "engine/core/Services.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"

namespace engine {

TextureRef TextureCache::get(const std::string& name)
{
    const auto [entry, isNew] = loaded.try_emplace(name);
    if (isNew) {
        std::string bytes = files().readAsset(name);
        if (const auto size = Image::claimedSize(bytes)) {
            // Nothing to draw until it is finished.
            entry->second = std::make_shared<Texture>(Texture{nullptr, *size, {}});
            pending.push_back({name, entry->second, decoder.decode(std::move(bytes))});
        }
    }
    if (!entry->second)
        files().reportMissing(name);
    return entry->second;
}

void TextureCache::finishLoading()
{
    if (pending.empty())
        return;
    decoder.lendAHand();
    for (Pending& each : pending) {
        const auto decoded = each.decoded.get();
        if (decoded && Vec2{decoded->image.width, decoded->image.height} == each.texture->size) {
            *each.texture = *renderer().makeTexture(decoded->image, decoded->ink, decoded->isOpaque);
            continue;
        }
        // Those who hold it already see nothing; whoever asks again is told it is missing.
        if (const auto entry = loaded.find(each.name); entry != loaded.end() && entry->second == each.texture)
            entry->second = nullptr;
        files().reportMissing(each.name);
    }
    pending.clear();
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
