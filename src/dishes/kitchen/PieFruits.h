// The pie's three fruits, as the player chose them into slots 1 to 3 of Fruit_Number, and the two kinds
// of piece that each fruit is cut into. Every screen that shows the filling names its pieces from here.
#pragma once

#include <optional>
#include <string>

namespace game {

inline constexpr int fruitSlotCount = 3;

// By their numbers in Fruit_Number.
enum class Fruit
{
    Strawberry = 1,
    Cherry,
    Plum,
    Mango,
    Banana,
    Apple,
    Kiwi,
    Orange,
};

// How far a piece has been mixed into the filling: the baked pie shows the last.
enum class Coat
{
    Fresh,
    Floured,
    HalfMixed,
    Glazed,
};

// The fruit of a slot, 1 to 3; none when the slot holds no fruit's number.
std::optional<Fruit> fruitInSlot(int slot);
// Kind 1 or 2.
std::string piecePicture(Fruit fruit, int kind, Coat coat = Coat::Fresh);

} // namespace game
