// What the promotion clients take from the service's documents, and that nothing the fuzzer has kept
// breaks a reader.
#include "popups/Feeds.h"
#include "fuzz/ReadFeeds.h"
#include "support/GameTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {
namespace {

using engine::Json;
using game::FeedEntry;

// Flattens each entry to "picture link", plus the name when there is one, so that a whole list
// compares in one matcher: icon a, link la and name A give "a la A". A feed that read as nothing
// gives no strings, just as an empty list does.
std::vector<std::string> pictures(const std::optional<std::vector<FeedEntry>>& entries)
{
    std::vector<std::string> result;
    // value_or returns by value, and the range-for keeps that temporary alive for the length of
    // the loop.
    for (const FeedEntry& entry : entries.value_or(std::vector<FeedEntry>{}))
        result.push_back(entry.picture + " " + entry.link + (entry.name.empty() ? "" : " " + entry.name));
    return result;
}

// Turn 2 reads the group banner2, whose last entry gives "p" for portrait and "l" when the flag
// asks for landscape. Turn 1 has no group in this document, so the reader returns nothing.
TEST(Feeds, ThePosterIsTheLastEntryOfItsTurnsGroupInTheScreensOrientation)
{
    const Json document = Json::parse(R"({"banner2": [
        {"bannerportrait": "old-p", "bannerlandscape": "old-l", "ituneslink": "old"},
        {"bannerportrait": "p", "bannerlandscape": "l", "ituneslink": "link"}]})");
    const auto portrait = game::readPosterFeed(document, 2, false);
    ASSERT_TRUE(portrait);
    EXPECT_EQ(portrait->picture, "p");
    EXPECT_EQ(portrait->link, "link");
    EXPECT_EQ(game::readPosterFeed(document, 2, true)->picture, "l");
    EXPECT_FALSE(game::readPosterFeed(document, 1, false));
}

TEST(Feeds, AListWithOneEntryShortOfAMemberReadsAsNothing)
{
    struct Case
    {
        const char* document;
        bool isRead;
    };
    // Only the last case is whole. The others fail on an empty list, an object in place of the
    // list, a short entry after a good one, and a link that is a number.
    const Case posters[] = {
        {R"({"banner1": []})", false},
        {R"({"banner1": {"bannerportrait": "p", "ituneslink": "l"}})", false},
        {R"({"banner1": [{"bannerportrait": "p", "ituneslink": "l"}, {"bannerportrait": "p"}]})", false},
        {R"({"banner1": [{"bannerportrait": "p", "ituneslink": 7}]})", false},
        {R"({"banner1": [{"bannerportrait": "p", "ituneslink": "l"}]})", true},
    };
    for (const Case& poster : posters)
        EXPECT_EQ(game::readPosterFeed(Json::parse(poster.document), 1, false).has_value(), poster.isRead)
            << poster.document;

    EXPECT_FALSE(game::readNewGameFeed(Json::parse(R"({"singlegame": [{"icon": "i"}]})")));
    EXPECT_FALSE(
        game::readMoreGameFeed(Json::parse(R"({"moregame": [{"icon": "i", "ituneslink": "l"}]})"), 100));
    EXPECT_FALSE(game::readMoreGameFeed(Json::parse("not json"), 100));
    // An empty list is a list; what the client does with it is its own affair.
    EXPECT_THAT(pictures(game::readNewGameFeed(Json::parse(R"({"singlegame": []})"))), IsEmpty());
}

// Asked for two, the reader is not troubled by the short third entry; asked for three, it meets it
// and refuses the whole list instead of cutting it to the two good ones.
TEST(Feeds, TheMoreGamesListStopsAtItsLengthAndOnlyThoseEntriesMustBeWhole)
{
    const Json document = Json::parse(R"({"moregame": [
        {"icon": "a", "ituneslink": "la", "appname": "A"},
        {"icon": "b", "ituneslink": "lb", "appname": "B"},
        {"icon": "c"}]})");
    EXPECT_THAT(pictures(game::readMoreGameFeed(document, 2)), ElementsAre("a la A", "b lb B"));
    EXPECT_FALSE(game::readMoreGameFeed(document, 3));
    EXPECT_THAT(pictures(game::readNewGameFeed(Json::parse(R"({"singlegame": [
        {"icon": "x", "ituneslink": "lx"}, {"icon": "y", "ituneslink": "ly"}]})"))),
                ElementsAre("x lx", "y ly"));
}

TEST(Feeds, EveryDocumentTheFuzzerKeptIsReadWithoutHarm)
{
    int read = 0;
    for (const auto& file : std::filesystem::directory_iterator(FEEDS_CORPUS)) {
        std::stringstream bytes;
        bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
        readAsEveryFeed(bytes.str());
        ++read;
    }
    // Without this floor an empty corpus directory would pass with nothing read.
    EXPECT_GE(read, 5);
}

} // namespace
} // namespace test
