// Peel an apple, cut it, dice it and carry it to the plate; then cut and dice a second one.
#pragma once

#include "dishes/kitchen/ApplePieces.h"
#include "dishes/kitchen/Knife.h"

namespace game {

class Apple_Roll_Level1 : public StepScreen
{
public:
    Apple_Roll_Level1();

private:
    void addSprites() override;
    void enterStage() override;

    void bringPeeler();
    void peel();
    void dropPeel(int appleFrame, int stripFrame);
    void stackPeeler(bool aroundStrip);

    void expectCut();
    void halve();
    void turnApple();
    void slice();
    void fallIntoSlices();
    void setApple();

    void bringSecondKnife();
    void dice();

    void expectCarry();
    void showSlices(bool on);
    void putOnPlate();

    Sprite* appleSprite = nullptr;
    Sprite* appleOverlayA = nullptr; // the falling peel, then what the knife cuts off
    Sprite* appleOverlayB = nullptr;
    std::array<Sprite*, 4> appleSlices{};
    Sprite* applePile = nullptr;
    Sprite* peelerBack = nullptr;
    Sprite* peelerFront = nullptr;
    Sprite* peelerHint = nullptr;
    Knife knife;
    Knife secondKnife;
    Sprite* plateSprite = nullptr;
    ApplePieces platePieces{};
    Sprite* dropZone = nullptr;
};

} // namespace game
