// The custard cooked with vanilla: light the burner, pour the custard base into the pot, tip in five
// drops of vanilla and stir; then a tap on the bread that comes in leads on.
#pragma once

#include "dishes/kitchen/MixingSpoon.h"
#include "dishes/kitchen/PotOnBurner.h"

#include <array>

namespace game {

class Bread_Pudding_Level2 : public StepScreen
{
public:
    Bread_Pudding_Level2();

private:
    void addSprites() override;
    void addCustardBowl();
    void addVanillaBottle();
    void enterStage() override;

    void lightStove();
    void pourCustard();
    void tipVanilla();
    void VanillaAction();
    void custardIsCooked();

    Sprite* dropZone = nullptr;
    PotOnBurner pot;
    StirredMix mix;
    Sprite* vanillaLayer = nullptr;
    Sprite* custardBowl = nullptr;
    Sprite* custardContent = nullptr;
    Sprite* custardBowlFront = nullptr;
    Sprite* pourStream = nullptr;
    Sprite* vanillaBottle = nullptr;
    std::array<Sprite*, 5> vanillaDrops{};
    MixingSpoon spoon;
    Sprite* breadPlate = nullptr;
};

} // namespace game
