/*
 * Works out the fruit, cut, spot and angle of each filling piece from its place number alone.
 * Fixed tables give the spots and angles, and arithmetic on the place gives the fruit slot and the
 * kind. The picture then depends on the fruit the game state holds in that slot, so the same place
 * can look different or stay empty.
 */
#include "dishes/kitchen/PieFilling.h"

#include "dishes/kitchen/PieFruits.h"

namespace game {
namespace {

using engine::Vec2;

// Repeats every twelve places, so in the grouped layout each fruit gets the same twelve angles.
constexpr float rotations[] = {-20, 30, -40, 35, -25, 70, -30, -20, 50, 40, 20, -35};

// One piece's two spots share an entry, so its place number leads from the bowl to the pie.
struct Spots
{
    Vec2 inPie;
    Vec2 inBowl;
};

// clang-format off
constexpr Spots mixedSpots[fillingPlaces] = {
    {{ 99, 262}, { 83,  67}}, {{226, 253}, {184,  66}}, {{286, 259}, {134,  70}}, {{105, 176}, { 82,  96}},
    {{273, 189}, {123, 111}}, {{172, 226}, {178,  95}}, {{205, 142}, {215, 103}}, {{317, 297}, { 61, 111}},
    {{364, 175}, {101, 131}}, {{204, 320}, {173, 126}}, {{297, 246}, {215, 123}}, {{119, 222}, { 78, 118}},
    {{316, 137}, {126, 114}}, {{422, 206}, {201, 122}}, {{234, 192}, { 94, 141}}, {{270, 301}, {147, 108}},
    {{147, 292}, {125, 143}}, {{174, 129}, {140, 110}}, {{153, 182}, {170,  53}}, {{342, 223}, { 89, 131}},
    {{263, 123}, {136, 126}}, {{172, 253}, {213, 137}}, {{361, 311}, { 58, 143}}, {{241, 268}, {110, 139}},
    {{ 74, 195}, {170, 127}}, {{269, 206}, {235, 133}}, {{144, 154}, { 96, 141}}, {{338, 134}, {143, 139}},
    {{425, 254}, {182, 151}}, {{297, 133}, {127, 132}}, {{376, 151}, {140, 105}}, {{243, 325}, { 81, 137}},
    {{147, 313}, {145, 144}}, {{312, 244}, {193, 160}}, {{360, 208}, {104, 136}}, {{235, 138}, {185, 136}},
};

// Order matters: each two rows belong to one fruit slot, the first row for kind 1 and the second
// for kind 2.
constexpr Vec2 groupedSpots[fillingPlaces] = {
    {142, 287}, {234, 253}, {193, 171}, {389, 213}, {294, 145}, {315, 307},
    { 94, 200}, {304, 171}, {203, 151}, {307, 151}, {359, 157}, {231, 314},
    {169, 235}, {274, 176}, {250, 284}, {328, 242}, {177, 161}, {385, 192},
    { 97, 260}, {230, 129}, {253, 219}, {406, 265}, {103, 177}, {170, 307},
    {137, 234}, {195, 274}, {292, 261}, {160, 143}, {263, 204}, {358, 284},
    {320, 196}, {201, 214}, {271, 125}, {390, 205}, {339, 137}, {292, 319},
};
// clang-format on

} // namespace

// Places outside 1 to 36 would read past the tables. Place 9 has index 8: mixed gives slot 8 / 2 %
// 3 + 1 = 2 and kind 1, grouped gives slot 1 and kind 2, and both turn it by 50.
FillingPlace fillingPlace(FillingLayout layout, int place)
{
    const int index = place - 1;
    const float rotation = rotations[index % 12];
    if (layout == FillingLayout::Mixed)
        return {index / 2 % 3 + 1, index % 2 + 1, mixedSpots[index].inPie, rotation};
    return {index / 12 + 1, index % 12 / 6 + 1, groupedSpots[index], rotation};
}

Vec2 bowlSpot(int place)
{
    return mixedSpots[place - 1].inBowl;
}

std::string fillingPicture(FillingLayout layout, int place)
{
    const FillingPlace where = fillingPlace(layout, place);
    const std::optional<Fruit> fruit = fruitInSlot(where.slot);
    return fruit ? piecePicture(*fruit, where.kind, Coat::Glazed) : std::string();
}

engine::Sprite* addFillingPiece(engine::Node* holder, FillingLayout layout, int place, Vec2 spot, int z)
{
    // Checked before anything is created, so an empty slot adds no child to the holder.
    const std::string picture = fillingPicture(layout, place);
    if (picture.empty())
        return nullptr;
    auto* piece = holder->addChild(engine::create<engine::Sprite>(picture), spot, z);
    piece->setRotation(fillingPlace(layout, place).rotation);
    return piece;
}

FillingPieces addFilling(engine::Node* holder, FillingLayout layout, int firstZ)
{
    // Starts all null, which entry 0 relies on. An empty slot leaves a gap in the z order, and the
    // other pieces keep theirs.
    FillingPieces pieces{};
    for (int place = 1; place <= fillingPlaces; ++place)
        pieces[place] =
            addFillingPiece(holder, layout, place, fillingPlace(layout, place).spot, firstZ + place - 1);
    return pieces;
}

} // namespace game
