// Lay the top on the pie: the cut top is dragged onto the filled crust, settles on it as the raw top,
// and after a praise the screen moves on by itself.
#pragma once

#include "dishes/kitchen/PieFilling.h"
#include "dishes/step/StepScreen.h"

namespace game {

class FruitPie_Level8_0 : public StepScreen
{
public:
    FruitPie_Level8_0();

private:
    void addSprites() override;
    void enterStage() override;

    void layTop();
    void DelayTask15();

    Sprite* mouldSprite = nullptr;
    Sprite* fillingSprite = nullptr;
    Sprite* rawTopSprite = nullptr;
    Sprite* topCrust = nullptr;
};

} // namespace game
