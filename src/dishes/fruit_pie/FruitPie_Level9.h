// Turn the baked pie out of its tin: one tap on the pie, and the tin and its stand slide away while a
// plate comes in under the bare pie. The screen then moves on by itself.
#pragma once

#include "dishes/kitchen/PieFilling.h"
#include "dishes/step/StepScreen.h"

#include <array>

namespace game {

class FruitPie_Level9 : public StepScreen
{
public:
    FruitPie_Level9();

private:
    void addSprites() override;
    void addPie();
    void enterStage() override;
    void unmould();

    Sprite* piePlate = nullptr;
    Sprite* standSprite = nullptr;
    Sprite* standCopy = nullptr;       // the stand that is seen to slide away, while the pie stays
    std::array<Sprite*, 5> tinParts{}; // from 1: the ring's back, the base, the ring's front, the shadow
    Sprite* mouldSprite = nullptr;
    Sprite* mouldFront = nullptr;
    Sprite* bakedTopSprite = nullptr;
    FillingPieces fillingPieces{};
};

} // namespace game
