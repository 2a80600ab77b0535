// What the promotion clients read of the service's three documents. Everything in them is outside
// input: a list that is not all there as expected reads as nothing, and the client shows nothing.
#pragma once

#include "engine/storage/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct FeedEntry
{
    std::string picture;
    std::string link;
    std::string name; // the more-games list's only
};

// The poster group of this turn: its last entry, when it has entries and each has both members.
std::optional<FeedEntry> readPosterFeed(const engine::Json& document, int turn, bool isLandscape);
// The first `most` games of the list, each with its icon, link and name.
std::optional<std::vector<FeedEntry>> readMoreGameFeed(const engine::Json& document, std::size_t most);
// Every featured game, each with its icon and link.
std::optional<std::vector<FeedEntry>> readNewGameFeed(const engine::Json& document);

} // namespace game
