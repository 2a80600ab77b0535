// Pour milk into the bowl, crack two eggs into it and stir them into an egg wash; then dip the three
// rolls in it one after another, and carry each, coated, to the serving plate.
#pragma once

#include "dishes/kitchen/MixingSpoon.h"

namespace game {

class Apple_Roll_Level4 : public StepScreen
{
public:
    Apple_Roll_Level4();

private:
    static constexpr int eggCount = 2;
    static constexpr int rollCount = 3;

    void addSprites() override;
    void addBowl();
    void enterStage() override;

    void pourMilk();
    Drag eggDrag(int index);
    void crackEgg(int index);
    void washIsMixed();
    void expectPlateRolls();
    Drag plateRollDrag(int index);
    void dipRoll(int index);
    Drag coatedRollDrag();
    Sprite* coatedRoll() const { return coatedRolls.at(workCount - 1); }
    void serveRoll();

    Sprite* dropZone = nullptr;    // over the bowl
    Sprite* servingZone = nullptr; // over the serving plate
    Sprite* bowlBack = nullptr;
    Sprite* bowlFront = nullptr;
    Sprite* bowlMilk = nullptr;
    std::array<Sprite*, eggCount> bowlEggs{};
    StirredMix mix;
    Sprite* dippedRoll = nullptr;
    Sprite* rollCoating = nullptr;
    Sprite* batterDent = nullptr;

    Sprite* milkBottle = nullptr;
    Particles* milkStream = nullptr;
    Sprite* trayPlate = nullptr;
    std::array<Sprite*, eggCount> plateEggs{};
    std::array<Sprite*, rollCount> plateRolls{};
    MixingSpoon spoon;
    Sprite* servingPlate = nullptr;
    std::array<Sprite*, rollCount> coatedRolls{}; // in the order they were dipped
};

} // namespace game
