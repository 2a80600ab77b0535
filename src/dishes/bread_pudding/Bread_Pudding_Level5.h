// Ladle three spoonfuls of the soaked bread into the baking mould, tip a bowl of raisins over it, and
// tap the mould so that the raisins sink in.
#pragma once

#include "dishes/step/StepScreen.h"

namespace game {

class Bread_Pudding_Level5 : public StepScreen
{
public:
    Bread_Pudding_Level5();

private:
    static constexpr int raisinCount = 11;

    void addSprites() override;
    void addMould();
    void addRaisinBowl();
    void enterStage() override;

    // An empty spoon scoops at a tap; a full one is carried to the mould.
    void expectSpoon();
    void scoop();
    void pourSpoonful();
    void pourRaisins();
    void dropRaisins();
    void settle();

    Sprite* puddingBowl = nullptr;
    Sprite* bowlPudding = nullptr;
    Sprite* mould = nullptr;
    Sprite* mouldFilling = nullptr;
    Sprite* looseRaisins = nullptr;
    Sprite* settledRaisins = nullptr;
    Sprite* spoon = nullptr;
    Sprite* spoonScoop = nullptr;
    bool isSpoonFull = false;
    Sprite* raisinBowl = nullptr;
    Sprite* raisinHeap = nullptr;
    std::array<Sprite*, raisinCount> fallingRaisins{};
};

} // namespace game
