// A spoon flours the table by itself; then the player rolls the ball of dough out with the pin, stroke
// by stroke, until it is a thin sheet.
#pragma once

#include "dishes/kitchen/RollingPin.h"
#include "engine/effects/WaveGrid.h"

namespace game {

class FruitPie_Level2 : public StepScreen
{
public:
    FruitPie_Level2();

private:
    void addSprites() override;
    void enterStage() override;

    void flourTable();
    void bringDoughAndPin();
    void rollStroke();
    void releasePin();
    void sheetIsThin();

    Sprite* flourSpoon = nullptr;
    Sprite* spoonFlour = nullptr;
    Particles* flourPour = nullptr;
    Sprite* tableFlour = nullptr;
    WaveGrid* doughGrid = nullptr;
    Sprite* rollingDough = nullptr;
    Sprite* rolledDough = nullptr; // the finished sheet, which no ripple reaches
    RollingPin rollingPin;
    Sprite* rollArea = nullptr;
};

} // namespace game
