// Lay three slices of bread on the board, cut their crusts off with two knives, carry them back to the
// plate, and roll each one flat.
#pragma once

#include "dishes/kitchen/Knife.h"
#include "dishes/kitchen/RollingPin.h"

namespace game {

class Apple_Roll_Level3 : public StepScreen
{
public:
    Apple_Roll_Level3();

private:
    static constexpr int sliceCount = 3;
    // A slice on the board and its four crusts, in the order they are cut off.
    using BoardSlice = std::array<Sprite*, 5>;

    void addSprites() override;
    void enterStage() override;

    void expectPlateSlices();
    Drag plateSliceDrag(int index);
    void restackPlateSlices(int picked);
    void layOnBoard(int index);

    void expectCut(const Knife& blade, int firstStroke);
    void trim(int cut);

    void expectStack();
    void placeStack(bool onItsSpots);
    void carryToPlate();

    void bringSliceToRoll();
    void expectRolling();
    void pressSlice();
    void sliceIsFlat();

    Sprite* plateSprite = nullptr;
    std::array<Sprite*, sliceCount> plateSlices{};
    std::array<Sprite*, sliceCount> plateTrimmedSlices{};
    Sprite* boardSprite = nullptr;
    std::array<BoardSlice, sliceCount> boardSlices{};
    Sprite* flatOverlay = nullptr;
    Knife knife;
    Knife secondKnife;
    RollingPin rollingPin;
    Sprite* rollZone = nullptr;
    Sprite* dropZone = nullptr;
    int slicesOnBoard = 0;
    int rollCount = 0;
};

} // namespace game
