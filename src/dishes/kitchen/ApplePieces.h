// The plate of 24 apple pieces that goes with the apple roll from the board to the pan and the bread.
#pragma once

#include "engine/scene/Sprite.h"

#include <array>

namespace game {

inline constexpr int applePieceCount = 24;
using ApplePieces = std::array<engine::Sprite*, applePieceCount>;

enum class Doneness
{
    Raw,
    HalfCooked,
    Cooked,
};

std::string applePiecePicture(int index, Doneness doneness);
// Later pieces lie over earlier ones.
ApplePieces addApplePieces(engine::Sprite* plate, Doneness doneness);
// The piece hops off the side of its tipped plate, and is gone.
engine::Action hopOffPlate(const engine::Sprite& piece);

} // namespace game
