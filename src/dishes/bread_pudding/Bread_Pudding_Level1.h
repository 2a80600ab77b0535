// The custard base: pour in milk and custard powder, tip in the sugar and four pieces of butter, and
// stir it smooth.
#pragma once

#include "dishes/kitchen/ButterTransfer.h"
#include "dishes/kitchen/MixingSpoon.h"

namespace game {

class Bread_Pudding_Level1 : public StepScreen
{
public:
    Bread_Pudding_Level1();

private:
    void addSprites() override;
    void addBowl();
    void enterStage() override;

    Drag carry(Sprite* tool, Vec2 rest, Hint hint, Node* target, void (Bread_Pudding_Level1::*onDrop)());
    void pourMilk();
    void pourCustardPowder();
    void tipSugar();
    void tipButter();
    void custardIsMixed();

    Sprite* pourZone = nullptr;
    Sprite* dropZone = nullptr;
    Sprite* bowlBack = nullptr;
    Sprite* bowlFront = nullptr;
    StirredMix mix;
    Sprite* bowlCustard = nullptr;
    Sprite* bowlSugar = nullptr;
    ButterTransfer butter;
    Sprite* milkBottle = nullptr;
    Particles* milkStream = nullptr;
    Sprite* custardBox = nullptr;
    Particles* powderStream = nullptr;
    Sprite* sugarBowl = nullptr;
    Sprite* sugarHeap = nullptr;
    Particles* sugarFall = nullptr;
    MixingSpoon spoon;
};

} // namespace game
