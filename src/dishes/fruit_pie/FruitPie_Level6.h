// Fill the crust: the bowl of mixed fruit is dragged onto the empty crust and tipped over it, and one
// piece at a time leaves the bowl while one slides into the crust, until the bowl is empty.
#pragma once

#include "dishes/kitchen/PieFilling.h"
#include "dishes/step/StepScreen.h"

namespace game {

class FruitPie_Level6 : public StepScreen
{
public:
    FruitPie_Level6();

private:
    void addSprites() override;
    void enterStage() override;

    void tipBowl();
    void BowlAction();
    void takeBowlAway();

    Sprite* mouldSprite = nullptr;
    Sprite* fillingSprite = nullptr; // the juice under the pieces, which swells as the crust fills
    Sprite* bowlSprite = nullptr;
    Sprite* bowlFront = nullptr;
    Sprite* dropZone = nullptr;
    FillingPieces bowlPieces{};
    FillingPieces fillingPieces{}; // the twins of the bowl's pieces, which wait hidden over the crust
    int pourIndex = 0;             // the bowl's next piece to go, from the top of the heap
    Node::TimerId pouring = 0;
};

} // namespace game
