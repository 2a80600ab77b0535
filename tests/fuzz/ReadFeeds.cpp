/*
 * Parses the bytes once, walks the resulting tree to check the JSON type's own promises, then
 * gives the same document to each feed reader and compares the results with what the document
 * holds. A reader may refuse a document; only a result that contradicts it ends the program.
 */
#include "fuzz/ReadFeeds.h"

#include "engine/core/Log.h"
#include "popups/Feeds.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace test {
namespace {

using engine::Json;

// Aborts instead of using assert, so the checks also hold in builds that define NDEBUG.
void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// Touches every value that the members the readers know can reach.
void walk(const Json& value, int depth)
{
    check(depth <= 70, "nesting deeper than the parser allows");
    if (const auto number = value.number())
        check(std::isfinite(*number), "a number beyond a float");
    (void)value.string();
    check(value.isArray() || value.size() == 0, "a size for what is no list");
    for (const Json& element : value.elements())
        walk(element, depth + 1);
    for (const char* member : {"moregame", "singlegame", "banner1", "banner2", "banner3", "icon",
                               "ituneslink", "appname", "bannerportrait", "bannerlandscape"})
        if (const Json inner = value[member]; inner.exists())
            walk(inner, depth + 1);
}

} // namespace

void readAsEveryFeed(std::string_view bytes)
{
    const Json document = Json::parse(bytes);
    walk(document, 0);
    // Turns 0 and 4 lie just outside banner1 to banner3, the groups that walk knows.
    for (int turn = 0; turn <= 4; ++turn)
        for (const bool isLandscape : {false, true})
            if (game::readPosterFeed(document, turn, isLandscape))
                check(document[engine::formatted("banner%d", turn)].size() > 0,
                      "a poster from an empty group");
    // Fewer games than listed are allowed here, whereas the featured games below must match their
    // list exactly.
    if (const auto games = game::readMoreGameFeed(document, 100))
        check(games->size() <= 100 && games->size() <= document["moregame"].size(),
              "more games than asked for");
    if (const auto games = game::readNewGameFeed(document))
        check(games->size() == document["singlegame"].size(), "featured games lost or made up");
}

} // namespace test
