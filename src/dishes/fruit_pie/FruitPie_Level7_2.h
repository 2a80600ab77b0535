// Cut the top: the chosen cutter is dragged onto the rolled sheet and pressed in with a twist; the
// cut top stays on the table, the rest of the sheet fades, and the screen moves on by itself.
#pragma once

#include "dishes/step/StepScreen.h"

namespace game {

class FruitPie_Level7_2 : public StepScreen
{
public:
    FruitPie_Level7_2();

private:
    void addSprites() override;
    void enterStage() override;

    void cut();
    void DelayTask15();

    Sprite* cutterSprite = nullptr;
    Sprite* doughSheet = nullptr;
    Sprite* topCrust = nullptr;
};

} // namespace game
