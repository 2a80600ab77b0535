#include "support/GameTest.h"

namespace test {
namespace {

class BreadPudding : public SizedGameTest
{
};

// A clumsy child lets go of every tool once before it reaches its target.
TEST_P(BreadPudding, IsMadeFromLaunchToTheClosingScreenByTouchAlone)
{
    chooseDish(2);
    EXPECT_EQ(
        playUntil("LastScreen"),
        (std::vector<std::string>{"Bread_Pudding_Level1", "Bread_Pudding_Level2", "Bread_Pudding_Level3",
                                  "Bread_Pudding_Level4", "Bread_Pudding_Level5", "Bread_Pudding_Level6",
                                  "Bread_Pudding_Level7"}));
    EXPECT_TRUE(reaches("LastScreen"));
    EXPECT_EQ(playUntil("LevelSelect"), std::vector<std::string>{"LastScreen"});
}

INSTANTIATE_TEST_SUITE_P(, BreadPudding, bothSizes, sizeName);

} // namespace
} // namespace test
