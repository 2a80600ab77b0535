// The bread cut into cubes: two strokes down and one across dice a loaf, which is carried to the plate;
// then the same with a second loaf, and the screen moves on by itself.
#pragma once

#include "dishes/kitchen/Knife.h"

#include <array>

namespace game {

class Bread_Pudding_Level3 : public StepScreen
{
public:
    Bread_Pudding_Level3();

private:
    void addSprites() override;
    void enterStage() override;

    void bringLoaf();
    void expectCut();
    void KnifeAction();
    void afterStroke();
    void expectCarry();
    void putOnPlate();
    void setBread();

    Sprite* breadPlate = nullptr;
    std::array<Sprite*, 12> plateCubes{};
    Sprite* loafSprite = nullptr;
    Sprite* slidingPiece = nullptr;
    Sprite* restingPiece = nullptr;
    Knife knife;
    Knife secondKnife;
    Sprite* verticalCutLine = nullptr;
    Sprite* horizontalCutLine = nullptr;
    Sprite* dropZone = nullptr;
    int loavesPlated = 0;
};

} // namespace game
