// The pie's dough: flour, water, salt and butter go into the bowl one after another, and a spoon stirs
// them into a ball.
#pragma once

#include "dishes/kitchen/ButterTransfer.h"
#include "dishes/kitchen/MixingSpoon.h"
#include "dishes/kitchen/Shaker.h"

namespace game {

class FruitPie_Level1 : public StepScreen
{
public:
    FruitPie_Level1();

private:
    void addSprites() override;
    void addBowl();
    void addTools();
    void enterStage() override;

    Drag carry(Sprite* tool, Vec2 rest, Vec2 dropHint, void (FruitPie_Level1::*onDrop)());
    void pourFlour();
    void pourWater();
    void shakeSalt();
    void tipButter();
    void expectStirring();
    void doughIsMade();

    Sprite* dropZone = nullptr;
    Sprite* bowlBack = nullptr;
    Sprite* bowlFront = nullptr;
    Sprite* flourLayer = nullptr;
    StirredMix dough;
    Sprite* saltLayer = nullptr;
    Sprite* flourBag = nullptr;
    Particles* flourPour = nullptr;
    Sprite* waterJug = nullptr;
    Sprite* jugWater = nullptr;
    Particles* waterPour = nullptr;
    Shaker saltShaker;
    ButterTransfer butter;
    MixingSpoon spoon;
};

} // namespace game
