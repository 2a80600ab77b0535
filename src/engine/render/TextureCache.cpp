/*
 * Hands out one shared texture for each asset name and fills it in later. The first request reads
 * the file and takes the size from its header, so a caller can lay things out while a worker
 * decodes. Finished pictures are uploaded on later first requests, and the rest when finishLoading
 * is called, as a painting pass does before it draws. The loaded map and the pending list share
 * the same texture object, so filling it serves everyone who holds it.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Services.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"

#include <chrono>

namespace engine {

TextureRef TextureCache::get(const std::string& name)
{
    // A name that failed keeps its null entry, so later requests report it again without reading
    // the file.
    const auto [entry, isNew] = loaded.try_emplace(name);
    if (isNew) {
        std::string bytes = files().readAsset(name);
        if (const auto size = Image::claimedSize(bytes)) {
            // Nothing to draw until it is finished.
            entry->second = std::make_shared<Texture>(Texture{nullptr, *size, {}});
            pending.push_back({name, entry->second, decoder.decode(std::move(bytes))});
        }
        // Few decoded pictures wait in memory at once.
        uploadDecoded();
    }
    if (!entry->second)
        files().reportMissing(name);
    return entry->second;
}

void TextureCache::finishLoading()
{
    if (pending.empty())
        return;
    // The calling thread first decodes whatever no worker has started. After that only pictures
    // already in a worker's hands are left to wait for. The search always finds one, since
    // uploadDecoded has just answered that some are not done.
    decoder.lendAHand();
    while (!uploadDecoded())
        std::ranges::find_if(pending, [](const Pending& each) { return !each.isDone; })->decoded.wait();
    // Those who hold a broken one already see nothing; whoever asks again is told it is missing.
    for (const Pending& each : pending) {
        if (!each.isBroken)
            continue;
        // The entry is emptied only if it still holds this very texture, so that another one under
        // the same name is left alone.
        if (const auto entry = loaded.find(each.name); entry != loaded.end() && entry->second == each.texture)
            entry->second = nullptr;
        files().reportMissing(each.name);
    }
    pending.clear();
}

bool TextureCache::uploadDecoded()
{
    bool isAllDone = true;
    for (Pending& each : pending) {
        if (each.isDone)
            continue;
        // A wait of zero only asks whether the result is there, so a request for a picture never
        // blocks on decoding.
        if (each.decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            isAllDone = false;
            continue;
        }
        each.isBroken = !upload(each);
        each.isDone = true;
    }
    return isAllDone;
}

// The new texture is copied into the object already handed out, so its holders see the picture
// without asking again. A decoded size that differs from the header's counts as broken, because
// callers may have used the claimed one. The future gives its result only once, which isDone
// ensures.
bool TextureCache::upload(Pending& picture)
{
    const auto decoded = picture.decoded.get();
    if (!decoded || Vec2{decoded->image.width, decoded->image.height} != picture.texture->size)
        return false;
    *picture.texture = *renderer().makeTexture(decoded->image, decoded->ink, decoded->isOpaque);
    return true;
}

void TextureCache::freeUnused()
{
    // A count of one means that only the map holds it. Pictures still loading are also held by the
    // pending list and so stay, as do the null entries, whose count is zero.
    std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

TextureRef decodeTexture(std::string_view bytes)
{
    const auto image = Image::decode(bytes);
    return image ? renderer().makeTexture(*image) : nullptr;
}

} // namespace engine
