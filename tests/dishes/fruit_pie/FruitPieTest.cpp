#include "support/GameTest.h"

namespace test {
namespace {

class FruitPie : public SizedGameTest
{
};

// A clumsy child lets go of every tool once before it reaches its target.
TEST_P(FruitPie, IsMadeFromLaunchToTheClosingScreenByTouchAlone)
{
    chooseDish(1);
    EXPECT_EQ(playUntil("FruitPie_Level6"),
              (std::vector<std::string>{"FruitPie_Level1", "FruitPie_Level2", "FruitPie_Level3",
                                        "FruitPie_Level4", "FruitPie_Level5"}));
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_THAT(state.Fruit_Number[slot], AllOf(Ge(1), Le(8)));
}

INSTANTIATE_TEST_SUITE_P(, FruitPie, bothSizes, sizeName);

} // namespace
} // namespace test
