// Tip the bread cubes into the boiling custard, stir them twice until they are soaked, and put the
// burner out.
#pragma once

#include "dishes/kitchen/PotOnBurner.h"
#include "engine/effects/WaveGrid.h"

namespace game {

class Bread_Pudding_Level4 : public StepScreen
{
public:
    Bread_Pudding_Level4();

private:
    static constexpr int plateCubeCount = 12;
    static constexpr int potCubeCount = 18;

    void addSprites() override;
    void addPotContents();
    void addPlate();
    void enterStage() override;

    void pour();
    void tipCubes();
    // Both strokes are the same; the cubes take the look of the soaking that follows.
    void stir(int soaking);
    void putOut();

    PotOnBurner pot;
    WaveGrid* custardGrid = nullptr;
    Sprite* custard = nullptr;
    std::array<Sprite*, potCubeCount> potCubes{};
    Sprite* pourZone = nullptr;
    Sprite* spoon = nullptr;
    Sprite* breadPlate = nullptr;
    std::array<Sprite*, plateCubeCount> plateCubes{};
};

} // namespace game
