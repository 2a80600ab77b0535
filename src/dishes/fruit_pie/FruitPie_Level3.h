// Lay the rolled sheet into the tin with a tap, then trim what hangs over its upper and lower rims.
// The screen moves on by itself once the pastry is trimmed.
#pragma once

#include "dishes/step/StepScreen.h"

namespace game {

class FruitPie_Level3 : public StepScreen
{
public:
    FruitPie_Level3();

private:
    void addSprites() override;
    void enterStage() override;

    void layIn();
    void trimUpperEdge();
    void trimLowerEdge();

    Sprite* pieMould = nullptr;
    Sprite* doughSheet = nullptr;
    Sprite* mouldDough = nullptr;
    Sprite* trimmedDough = nullptr;
    Sprite* lowerOverhang = nullptr;
    Sprite* upperOverhang = nullptr;
    Sprite* cutLine = nullptr;
    Sprite* upperTrimHand = nullptr;
    Sprite* lowerTrimHand = nullptr;
    Sprite* trimTarget = nullptr; // never seen: only its box counts
};

} // namespace game
