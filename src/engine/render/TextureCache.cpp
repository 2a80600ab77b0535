#include "engine/render/TextureCache.h"

#include "engine/core/Services.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"

#include <chrono>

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
    // What is decoded goes on the device while the rest is still being decoded.
    std::vector<bool> isBroken(pending.size());
    std::vector<bool> isDone(pending.size());
    for (std::size_t left = pending.size(); left > 0;) {
        std::optional<std::size_t> firstWaiting;
        for (std::size_t i = 0; i < pending.size(); ++i) {
            if (isDone[i])
                continue;
            if (pending[i].decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                firstWaiting = firstWaiting.value_or(i);
                continue;
            }
            isBroken[i] = !upload(pending[i]);
            isDone[i] = true;
            --left;
        }
        if (firstWaiting)
            pending[*firstWaiting].decoded.wait();
    }
    for (std::size_t i = 0; i < pending.size(); ++i)
        if (isBroken[i])
            files().reportMissing(pending[i].name);
    pending.clear();
}

bool TextureCache::upload(Pending& picture)
{
    const auto decoded = picture.decoded.get();
    if (decoded && Vec2{decoded->image.width, decoded->image.height} == picture.texture->size) {
        *picture.texture = *renderer().makeTexture(decoded->image, decoded->ink, decoded->isOpaque);
        return true;
    }
    // Those who hold it already see nothing; whoever asks again is told it is missing.
    if (const auto entry = loaded.find(picture.name);
        entry != loaded.end() && entry->second == picture.texture)
        entry->second = nullptr;
    return false;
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
