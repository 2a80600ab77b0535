#include "support/GameTest.h"

namespace test {
namespace {

class AppleRoll : public SizedGameTest
{
};

// A clumsy child lets go of every tool once before it reaches its target.
TEST_P(AppleRoll, IsMadeFromLaunchByTouchAlone)
{
    chooseDish(3);
    EXPECT_EQ(playUntil("Apple_Roll_Level3_1"),
              (std::vector<std::string>{"Apple_Roll_Level1", "Apple_Roll_Level2", "Apple_Roll_Level3"}));
}

INSTANTIATE_TEST_SUITE_P(, AppleRoll, bothSizes, sizeName);

} // namespace
} // namespace test
