// Light the stove, tip the apple pieces into the pan, pour lemon juice and shake cinnamon over them,
// stir them until they are cooked, and switch the stove off.
#pragma once

#include "dishes/kitchen/ApplePieces.h"
#include "dishes/kitchen/Condiments.h"
#include "dishes/kitchen/Stirring.h"
#include "dishes/kitchen/Stove.h"

namespace game {

class Apple_Roll_Level2 : public StepScreen
{
public:
    Apple_Roll_Level2();

private:
    void addSprites() override;
    void addPan();
    void enterStage() override;

    Drag carry(Sprite* tool, Vec2 rest, Hint hint, void (Apple_Roll_Level2::*onDrop)());
    void lightStove();
    void tipPlate();
    void slideIntoPan();
    void pourJuice();
    void shakeCinnamon();
    void turnInPan();
    void cook();
    void switchOff();

    Sprite* detectArea = nullptr; // where stirring counts
    Sprite* dropZone = nullptr;   // over the pan
    Stove stove;
    Sprite* panSprite = nullptr;
    Sprite* juiceLayer = nullptr;
    Sprite* cinnamonLayer = nullptr;
    ApplePieces rawPanPieces{};
    ApplePieces halfCookedPieces{};
    ApplePieces cookedPieces{};
    Sprite* spoonSprite = nullptr;
    Stirring stirring;
    int stirPhase = 0; // 0 while the pieces turn half cooked, 1 while they turn cooked
    Sprite* plateSprite = nullptr;
    ApplePieces platePieces{};
    LemonBottle lemonBottle;
    Shaker cinnamonShaker;
};

} // namespace game
