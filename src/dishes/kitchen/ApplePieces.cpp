/*
 * Builds the apple pieces on a plate from a fixed table of spots, picks their pictures by
 * doneness, and makes the action by which one leaves.
 */
#include "dishes/kitchen/ApplePieces.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

namespace game {
namespace {

constexpr engine::Vec2 plateSpots[applePieceCount] = {
    {216, 97}, {245, 68}, {219, 49},  {181, 35},  {183, 117}, {176, 84}, {202, 68}, {164, 54},
    {136, 36}, {136, 82}, {145, 118}, {108, 105}, {104, 79},  {98, 49},  {137, 65}, {60, 54},
    {71, 79},  {68, 105}, {34, 76},   {48, 100},  {90, 37},   {74, 67},  {87, 121}, {77, 58},
};

} // namespace

std::string applePiecePicture(int index, Doneness doneness)
{
    // In the order of Doneness, whose value is the index. Five shapes repeat: index 7, cooked,
    // gives 7 % 5 + 1 = 3 and so a name ending in 3_2.png.
    constexpr std::array endings{"", "_1", "_2"};
    return engine::formatted("AF_screen2_apple_pices_%d%s.png", index % 5 + 1,
                             endings.at(static_cast<int>(doneness)));
}

ApplePieces addApplePieces(engine::Sprite* plate, Doneness doneness)
{
    ApplePieces pieces{};
    for (int i = 0; i < applePieceCount; ++i)
        pieces[i] = plate->addSprite(applePiecePicture(i, doneness), plateSpots[i]);
    return pieces;
}

engine::Action hopOffPlate(const engine::Sprite& piece)
{
    using namespace engine;
    // The position is read when the action is made, so the piece must be in its place by then.
    return sequence(spawn(moveTo(0.3, piece.position() + Vec2{100, -5}), rotateBy(0.3, 360)), hide());
}

} // namespace game
