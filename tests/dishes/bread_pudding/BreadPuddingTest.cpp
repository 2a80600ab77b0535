#include "support/GameTest.h"

#include "app/ScreenManager.h"

namespace test {
namespace {

class BreadPudding : public SizedGameTest
{
};

// A clumsy child lets go of every tool once before it reaches its target.
TEST_P(BreadPudding, IsBegunFromLaunchByTouchAlone)
{
    chooseDish(2);
    std::vector<std::string> steps{"Bread_Pudding_Level1", "Bread_Pudding_Level2"};
    if (std::ranges::count(game::ScreenManager::names(), "Bread_Pudding_Level4"))
        steps.emplace_back("Bread_Pudding_Level3");
    EXPECT_EQ(playUntil(steps.size() == 2 ? "Bread_Pudding_Level3" : "Bread_Pudding_Level4"), steps);
}

INSTANTIATE_TEST_SUITE_P(, BreadPudding, bothSizes, sizeName);

} // namespace
} // namespace test
