#include "support/GameTest.h"

namespace test {
namespace {

class AppleRoll : public SizedGameTest
{
};

// A clumsy child lets go of every tool once before it reaches its target. The rolling screen
// starts afresh for each of its three rolls, under the same name.
TEST_P(AppleRoll, IsMadeFromLaunchToTheClosingScreenByTouchAlone)
{
    chooseDish(3);
    EXPECT_EQ(playUntil("LastScreen"),
              (std::vector<std::string>{"Apple_Roll_Level1", "Apple_Roll_Level2", "Apple_Roll_Level3",
                                        "Apple_Roll_Level3_1", "Apple_Roll_Level4", "Apple_Roll_Level5",
                                        "Apple_Roll_Level6"}));
    EXPECT_TRUE(reaches("LastScreen"));
    EXPECT_EQ(playUntil("LevelSelect"), std::vector<std::string>{"LastScreen"});
}

INSTANTIATE_TEST_SUITE_P(, AppleRoll, bothSizes, sizeName);

} // namespace
} // namespace test
