// The fruit filling of the pie from the crust onward: 36 pieces of the three fruits in Fruit_Number,
// each on its place in one of two fixed layouts and turned as its place says. A screen says which node
// holds the pieces; they are its children, so they follow its moves and take its scale.
#pragma once

#include "engine/scene/Sprite.h"

#include <array>
#include <string>

namespace game {

enum class FillingLayout
{
    Mixed,   // the three fruits take turns, two pieces each
    Grouped, // twelve pieces together for each fruit
};

inline constexpr int fillingPlaces = 36;

// By place from 1; entry 0 is not used. The places of a fruit slot that holds no fruit stay null.
using FillingPieces = std::array<engine::Sprite*, fillingPlaces + 1>;

struct FillingPlace
{
    int slot; // of Fruit_Number
    int kind; // each fruit is cut into two kinds of piece
    engine::Vec2 spot;
    float rotation;
};

// Place 1 to 36.
FillingPlace fillingPlace(FillingLayout layout, int place);
// Where the piece of a place of the mixed layout waits in the mixing bowl before it is poured.
engine::Vec2 bowlSpot(int place);
// The glazed piece of that place's fruit, or "" when its slot holds no fruit.
std::string fillingPicture(FillingLayout layout, int place);

// The piece of a place at a spot of the holder, turned; null when its slot holds no fruit.
engine::Sprite* addFillingPiece(engine::Node* holder, FillingLayout layout, int place, engine::Vec2 spot,
                                int z);
// All of them at their spots. The piece of place n lies at z firstZ + n - 1, so later places lie on top.
FillingPieces addFilling(engine::Node* holder, FillingLayout layout, int firstZ = 0);

} // namespace game
