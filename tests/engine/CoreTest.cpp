/*
 * Checks the parts of the engine that need no picture: reading a screen size, random numbers, the
 * log, the clock, posted tasks, quitting and opening addresses. The plain functions are called
 * directly, and what they return or send to a log listener is compared. The rest run in a
 * SteppedEngine, whose clock moves by a sixtieth of a second for each frame a test asks for, so
 * times and places can be foretold. The random seed and the log listener outlive the call that
 * sets them, so a test sets them before it draws or reports.
 */
#include "SteppedEngine.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

namespace test {
namespace {

using testing::ElementsAre;

TEST(ParseSize, ReadsTwoSidesFrom16To4096AndNothingElse)
{
    // Both limits count as inside, so 16 and 4096 pass while 15 and 4097 do not. Leading zeros are
    // allowed, but a sign, a space, a fraction or anything after the second number fails the whole
    // text.
    const std::pair<const char*, std::optional<Vec2>> cases[] = {
        {"768x1024", Vec2{768, 1024}},
        {"16x4096", Vec2{16, 4096}},
        {"0720x1560", Vec2{720, 1560}},
        {"15x100", std::nullopt},
        {"100x4097", std::nullopt},
        {"768", std::nullopt},
        {"x1024", std::nullopt},
        {"768x", std::nullopt},
        {"768X1024", std::nullopt},
        {" 768x1024", std::nullopt},
        {"768x1024 ", std::nullopt},
        {"+768x1024", std::nullopt},
        {"-768x1024", std::nullopt},
        {"768x1024x2", std::nullopt},
        {"768.5x1024", std::nullopt},
        {"99999999999x1024", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, size] : cases)
        EXPECT_EQ(parseSize(text), size) << '"' << text << '"';
}

TEST(Random, OneSeedGivesOneSequenceWithinItsBounds)
{
    const auto draw = [](std::uint32_t seed) {
        seedRandom(seed);
        std::vector<float> drawn;
        for (int i = 0; i < 50; ++i) {
            // Each round adds two numbers, so the whole ones stand at even places and the
            // fractional ones at odd places; the loop below relies on it.
            drawn.push_back(static_cast<float>(randomBelow(7)));
            drawn.push_back(randomBetween(-2, 3));
        }
        return drawn;
    };
    const auto first = draw(42);
    EXPECT_EQ(draw(42), first);
    EXPECT_NE(draw(43), first);
    std::set<float> below;
    for (std::size_t i = 0; i < first.size(); i += 2) {
        below.insert(first[i]);
        EXPECT_GE(first[i + 1], -2);
        EXPECT_LT(first[i + 1], 3);
    }
    // Fifty draws after a fixed seed reach all seven values, so this also shows that none is left
    // out.
    EXPECT_EQ(below, (std::set<float>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(Random, BelowOneOrLessIsAlwaysNothing)
{
    for (const int count : {1, 0, -5})
        EXPECT_EQ(randomBelow(count), 0) << count;
}

TEST(Log, TheListenerHearsEachTopicWithControlCharactersBlanked)
{
    std::vector<std::string> lines;
    setLogListener([&](Topic topic, std::string_view text) {
        lines.push_back(nameOf(topic) + (" " + std::string(text)));
    });
    logLine("%d apples, %s", 3, "peeled");
    report(Topic::Sound, "click.mp3");
    report(Topic::Host, "evil\nscreen 1\x1b[2J\x7f");
    for (const Topic topic : {Topic::Screen, Topic::Music, Topic::Missing, Topic::End})
        report(topic, "");
    // The listener holds lines by reference, so it is taken off before lines goes away.
    setLogListener({});
    report(Topic::Log, "unheard");
    EXPECT_THAT(lines, ElementsAre("log 3 apples, peeled", "sound click.mp3", "host evil screen 1 [2J ",
                                   "screen ", "music ", "missing ", "end "));
    EXPECT_EQ(formatted("%s-%03d", "tag", 7), "tag-007");
    EXPECT_EQ(formatted("%s", std::string(300, 'a').c_str()).size(), 300U);
}

using Services = SteppedEngine;

TEST_F(Services, TheClockCountsSteppedFramesAndStandsStillInTheBackground)
{
    EXPECT_EQ(visibleSize(), Vec2(768, 1024));
    Node* node = scene->addChild(create<Node>());
    node->run(moveBy(1, {60, 0}));
    const double start = gameTime();
    // Thirty frames are half a second, half of the one-second move, so the node has gone 30 of its
    // 60 points.
    frames(30);
    EXPECT_NEAR(gameTime() - start, 0.5, 1e-9);

    engine().enterBackground();
    frames(30);
    EXPECT_NEAR(gameTime() - start, 0.5, 1e-9);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    engine().enterForeground();
    frames(30);
    EXPECT_NEAR(gameTime() - start, 1, 1e-9);
    EXPECT_EQ(node->position().x, 60);
}

TEST_F(Services, PostedTasksRunOnTheNextFrameInTheirOrderEvenInTheBackground)
{
    std::vector<int> ran;
    // Joined before the check, so all three tasks are already queued, and an empty list shows that
    // posting runs nothing itself.
    std::thread([&] {
        for (int i = 0; i < 3; ++i)
            postToMainLoop([&ran, i] { ran.push_back(i); });
    }).join();
    EXPECT_TRUE(ran.empty());
    engine().enterBackground();
    frame();
    EXPECT_THAT(ran, ElementsAre(0, 1, 2));
    postToMainLoop([&] { postToMainLoop([&] { ran.push_back(4); }); });
    frame();
    frame();
    EXPECT_THAT(ran, ElementsAre(0, 1, 2, 4));
}

TEST_F(Services, QuittingEndsOnceAndStopsTheGame)
{
    int ticks = 0;
    scene->scheduleEveryFrame([&](double) { ++ticks; });
    frame();
    quit();
    quit();
    frames(3);
    EXPECT_TRUE(engine().hasQuit());
    // The one tick came before quit(); the three frames after it run nothing.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(reported(Topic::End).size(), 1U);
}

TEST_F(Services, OnlyWebAddressesAreOpenedAndHeadlessNothingLeavesTheProgram)
{
    openUrl("https://example.com/dessert");
    openUrl("http://example.com");
    openUrl("file:///etc/passwd");
    openUrl("javascript:alert(1)");
    openUrl("https://example.com/\nsecond");
    auto opened = reported(Topic::Log);
    std::erase_if(opened, [](const std::string& line) { return !line.starts_with("Opening"); });
    EXPECT_THAT(opened, ElementsAre("Opening https://example.com/dessert", "Opening http://example.com"));
}

} // namespace
} // namespace test
