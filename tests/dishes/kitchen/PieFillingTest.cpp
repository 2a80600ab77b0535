/*
 * Checks how the places of a pie filling are shared out among the three fruit slots, in the mixed
 * and in the grouped layout. The first tests ask only for picture names, spots and turns, with
 * state.Fruit_Number as the input. The last one launches the game and compares the sprites that
 * addFilling() makes with what fillingPlace() says about each place. Places and slots count from
 * 1.
 */
#include "support/GameTest.h"

#include "dishes/kitchen/PieFilling.h"

namespace test {
namespace {

using game::FillingLayout;
using game::fillingPicture;
using game::fillingPlace;

std::string piece(int fruit, int kind)
{
    return formatted("FP_screen4_%d_%d_3.png", fruit, kind);
}

class PieFilling : public Test
{
protected:
    // The fruits live in state that outlasts a test, so they are cleared here, which happens even
    // when the test has failed.
    ~PieFilling() override { state.Fruit_Number = {}; }
};

TEST_F(PieFilling, TheMixedLayoutTakesTheFruitsInTurnTwoPiecesEach)
{
    state.Fruit_Number = {0, 4, 4, 7};
    // Two places go to slot 1, two to slot 2, two to slot 3, and then it starts over. As slots 1
    // and 2 both hold fruit 4 here, it comes four times running.
    const std::vector<std::string> firstTwelve = {
        piece(4, 1), piece(4, 2), piece(4, 1), piece(4, 2), piece(7, 1), piece(7, 2),
        piece(4, 1), piece(4, 2), piece(4, 1), piece(4, 2), piece(7, 1), piece(7, 2),
    };
    for (int place = 1; place <= game::fillingPlaces; ++place)
        EXPECT_EQ(fillingPicture(FillingLayout::Mixed, place), firstTwelve[(place - 1) % 12])
            << "place " << place;
}

TEST_F(PieFilling, TheGroupedLayoutGivesEachFruitTwelvePlacesSixOfEachKind)
{
    state.Fruit_Number = {0, 4, 4, 7};
    struct Case
    {
        int place;
        std::string picture;
    };
    // The cases sit on the edges of the groups. Place 24 is the last of slot 2, so fruit 4 and
    // kind 2; place 25 opens slot 3 with fruit 7 and kind 1, and 31 is the first of its second
    // kind.
    for (const auto& [place, picture] : {Case{1, piece(4, 1)}, Case{6, piece(4, 1)}, Case{7, piece(4, 2)},
                                         Case{13, piece(4, 1)}, Case{24, piece(4, 2)}, Case{25, piece(7, 1)},
                                         Case{30, piece(7, 1)}, Case{31, piece(7, 2)}, Case{36, piece(7, 2)}})
        EXPECT_EQ(fillingPicture(FillingLayout::Grouped, place), picture) << "place " << place;
}

TEST_F(PieFilling, APlaceIsTurnedByItsNumberAloneInBothLayouts)
{
    for (const FillingLayout layout : {FillingLayout::Mixed, FillingLayout::Grouped}) {
        // Places 1, 13 and 25 stand twelve apart and share one turn, although the grouped layout
        // puts them in different slots.
        EXPECT_EQ(fillingPlace(layout, 1).rotation, -20);
        EXPECT_EQ(fillingPlace(layout, 13).rotation, -20);
        EXPECT_EQ(fillingPlace(layout, 25).rotation, -20);
        EXPECT_EQ(fillingPlace(layout, 6).rotation, 70);
        EXPECT_EQ(fillingPlace(layout, 36).rotation, -35);
    }
    EXPECT_NE(fillingPlace(FillingLayout::Mixed, 1).spot, fillingPlace(FillingLayout::Grouped, 1).spot);
}

// A slot that holds no fruit number leaves its places empty, and no picture is asked for that is not
// there: the fixture fails on a missing one.
class FillingInTheGame : public GameTest
{
protected:
    void SetUp() override { launch(); }
    ~FillingInTheGame() override { state.Fruit_Number = {}; }
};

TEST_F(FillingInTheGame, ASlotWithoutAFruitLeavesItsPlacesEmptyInBothLayouts)
{
    // Neither the 0 in slot 2 nor the 9 in slot 3 counts as a fruit, so only slot 1 gets pieces.
    state.Fruit_Number = {0, 2, 0, 9};
    for (const FillingLayout layout : {FillingLayout::Mixed, FillingLayout::Grouped}) {
        // The node stands in no scene, so this handle keeps it alive while its pieces are looked
        // at.
        const auto holder = share(create<Node>());
        const game::FillingPieces pieces = game::addFilling(holder.get(), layout, 1);
        for (int place = 1; place <= game::fillingPlaces; ++place) {
            const bool hasFruit = fillingPlace(layout, place).slot == 1;
            // An empty place is a null entry under its own number; the later pieces do not move
            // up.
            ASSERT_EQ(pieces[place] != nullptr, hasFruit) << "place " << place;
            if (!hasFruit)
                continue;
            EXPECT_EQ(pieces[place]->pictureName(), piece(2, fillingPlace(layout, place).kind));
            EXPECT_EQ(pieces[place]->position(), fillingPlace(layout, place).spot);
            EXPECT_EQ(pieces[place]->rotation(), fillingPlace(layout, place).rotation);
            EXPECT_EQ(pieces[place]->z(), place) << "later places lie on top";
        }
        // Twelve children in all: empty places add no node of their own.
        EXPECT_EQ(holder->children().size(), 12U);
    }
}

} // namespace
} // namespace test
