/*
 * Picks picture links out of parsed documents: three readers each name a list and its members, and
 * readEntries copies it whole or gives nothing.
 */
#include "popups/Feeds.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace game {
using engine::Json;
namespace {

std::optional<std::vector<FeedEntry>> readEntries(const Json& list, const char* pictureMember, bool isNamed,
                                                  std::size_t most = SIZE_MAX)
{
    if (!list.isArray())
        return std::nullopt;
    std::vector<FeedEntry> entries;
    // Entries past `most` are not looked at, so a bad one there does no harm.
    const std::size_t count = std::min(list.size(), most);
    for (std::size_t i = 0; i < count; ++i) {
        const Json entry = list[i];
        const auto picture = entry[pictureMember].string();
        const auto link = entry["ituneslink"].string();
        // An unnamed list gets an empty name that is present, so the check below rejects only
        // names that were asked for.
        const auto name = isNamed ? entry["appname"].string() : std::string();
        // One bad entry discards the whole list, including those already read.
        if (!picture || !link || !name)
            return std::nullopt;
        entries.push_back({*picture, *link, *name});
    }
    return entries;
}

} // namespace

std::optional<FeedEntry> readPosterFeed(const Json& document, int turn, bool isLandscape)
{
    // Turn 3 reads the list "banner3".
    const auto group = readEntries(document[engine::formatted("banner%d", turn)],
                                   isLandscape ? "bannerlandscape" : "bannerportrait", false);
    // An empty list is read without error, but back() needs at least one entry.
    if (!group || group->empty())
        return std::nullopt;
    return group->back();
}

std::optional<std::vector<FeedEntry>> readMoreGameFeed(const Json& document, std::size_t most)
{
    // Unlike the poster, an empty list here comes back as an empty vector, not as nothing.
    return readEntries(document["moregame"], "icon", true, most);
}

std::optional<std::vector<FeedEntry>> readNewGameFeed(const Json& document)
{
    return readEntries(document["singlegame"], "icon", false);
}

} // namespace game
