// Every screen survives a child who touches everything, and can still be finished by touch afterwards.
//
// A few fixed seeds run here. For a longer run, start the program itself with
// DESSERT_MONKEY_SEEDS=FIRST-LAST and DESSERT_MONKEY_EVENTS=N.
#include "monkey/Monkey.h"
#include "support/GameTest.h"

#include "app/ScreenManager.h"
#include "engine/scene/Scenes.h"

#include <cstdlib>

namespace test {
namespace {

struct Outing
{
    std::string screen;
    std::uint32_t seed = 1;
    int events = 120;
};

void PrintTo(const Outing& outing, std::ostream* out)
{
    *out << outing.screen << " seed " << outing.seed << ", " << outing.events << " events";
}

std::string outingName(const TestParamInfo<Outing>& info)
{
    return formatted("%s_seed%u", info.param.screen.c_str(), info.param.seed);
}

std::vector<Outing> everyScreen()
{
    std::uint32_t first = 1;
    std::uint32_t last = 3;
    int events = Outing{}.events;
    if (const char* seeds = std::getenv("DESSERT_MONKEY_SEEDS");
        seeds && std::sscanf(seeds, "%u-%u", &first, &last) == 1)
        last = first;
    if (const char* count = std::getenv("DESSERT_MONKEY_EVENTS"))
        events = std::atoi(count);
    std::vector<Outing> outings;
    for (const std::string_view screen : game::ScreenManager::names())
        for (std::uint32_t seed = first; seed <= last; ++seed)
            outings.push_back({std::string(screen), seed, events});
    return outings;
}

class LetLoose : public GameTest, public WithParamInterface<Outing>
{
};

TEST_P(LetLoose, LeavesAScreenThatCanBeFinished)
{
    const Outing& outing = GetParam();
    launch({.seed = outing.seed});
    // As the earlier screens of the dish leave them.
    state.Fruit_Number = {0, 2, 4, 6};
    state.FP_MoldIndex = 3;
    open(outing.screen);

    Monkey monkey(*game, outing.seed);
    monkey.play(outing.events);
    ASSERT_FALSE(game->engine().hasQuit()) << monkey.recent();
    game->waitUntil([] { return !scenes().isChanging(); });
    const std::string reached = game->screen();
    EXPECT_TRUE(finishScreen(*game)) << "stuck on " << reached << " after\n" << monkey.recent();
}

INSTANTIATE_TEST_SUITE_P(, LetLoose, ValuesIn(everyScreen()), outingName);

// Streams that once found a fault, each kept with the fault it found.
const Outing foundBefore[] = {
    // The splash's exit alert ended the game from its confirm button while the panel was still growing.
    {"Apple_Roll_Level5", 115, 400},
    // The strip of sprinkles was left scrolled, or with an item at its clipped end, on the pie's last screen.
    {"FruitPie_Level7_1", 120, 400},
    {"FruitPie_Level7_1", 138, 400},
};

INSTANTIATE_TEST_SUITE_P(FoundBefore, LetLoose, ValuesIn(foundBefore), outingName);

} // namespace
} // namespace test
