#include "dishes/kitchen/PieFruits.h"

#include "app/GameState.h"
#include "engine/core/Log.h"

#include <array>

namespace game {
namespace {

// Each fruit's two pieces, in the order of Fruit. A coat adds the number of its stage to the name.
constexpr std::array<std::array<const char*, 2>, 8> pieceNames = {{
    {"FP_screen4_1_1", "FP_screen4_1_2"}, // a strawberry cut in half, and a whole one
    {"FP_screen4_2_1", "FP_screen4_2_2"}, // a stoned half cherry, and a whole one
    {"FP_screen4_3_1", "FP_screen4_3_2"}, // a wedge of plum, and a half
    {"FP_screen4_4_1", "FP_screen4_4_2"}, // a cube of mango, and a wedge
    {"FP_screen4_5_1", "FP_screen4_5_2"}, // a thin and a thick slice of banana
    {"FP_screen4_6_1", "FP_screen4_6_2"}, // a wedge of apple, and a cube
    {"FP_screen4_7_1", "FP_screen4_7_2"}, // a slice of kiwi, and a half slice
    {"FP_screen4_8_1", "FP_screen4_8_2"}, // a half slice of orange, and a third
}};

} // namespace

std::optional<Fruit> fruitInSlot(int slot)
{
    const int number = state.Fruit_Number.at(slot);
    if (number < 1 || number > static_cast<int>(pieceNames.size()))
        return std::nullopt;
    return static_cast<Fruit>(number);
}

std::string piecePicture(Fruit fruit, int kind, Coat coat)
{
    const std::string name = pieceNames.at(static_cast<int>(fruit) - 1).at(kind - 1);
    return coat == Coat::Fresh ? name + ".png"
                               : engine::formatted("%s_%d.png", name.c_str(), static_cast<int>(coat));
}

} // namespace game
