// Spread cream over a flat slice, tip the cooked apple onto it, roll it up and serve it; three times,
// each round on a fresh screen, until three rolls lie on the plate.
#pragma once

#include "dishes/kitchen/ApplePieces.h"
#include "dishes/step/StepScreen.h"
#include "engine/render/RenderTexture.h"

namespace game {

class Apple_Roll_Level3_1 : public StepScreen
{
public:
    static constexpr int rollsPerDish = 3;

    Apple_Roll_Level3_1();

private:
    int round() const;
    void addSprites() override;
    void addCreamBowl();
    void enterStage() override;
    void onNextLevel() override;

    void dipKnife();
    void KnifeAction();

    // The spread: a still picture of the bare slice covers the creamed one, and the knife wipes it away.
    void GeneratingRenderTexture();
    Action pointAtKnife();
    void spread();
    void drawTextureRendering();
    void creamIsSpread();

    void tipPlate();
    void expectRollUp(int tap);
    void rollUp(int tap);
    Drag carryRoll();
    void serve();

    Sprite* detectArea = nullptr; // by the knife's tip while it spreads
    Sprite* dropZone = nullptr;   // over the slice, for the plate of pieces
    Sprite* choppingBoard = nullptr;
    Sprite* breadSlice = nullptr;
    Sprite* creamedSlice = nullptr;
    Sprite* appleFilling = nullptr;
    Sprite* creamBowl = nullptr;
    Sprite* bowlKnife = nullptr;
    Sprite* spreadKnife = nullptr;
    Sprite* spreadHintHand = nullptr;
    RenderTexture* spreadCover = nullptr;
    Sprite* spreadBrush = nullptr;
    std::vector<Sprite*> uncoveredSpots; // of the slice, until the knife's tip has passed over them
    Throttle rubbing{2.06};
    Audio::EffectId rubSoundId = 0;
    Sprite* piecePlate = nullptr;
    ApplePieces cookedPieces{};
    Sprite* rollTapZone = nullptr;
    Sprite* carriedRoll = nullptr;
    Sprite* servingPlate = nullptr;
    std::array<Sprite*, rollsPerDish> servedRolls{};
};

} // namespace game
