// Bake the pie: open the oven, carry the pie in, shut the door and set the two dials, bake it until
// its top is golden, switch the oven off and take the pie out.
#pragma once

#include "dishes/kitchen/Oven.h"

namespace game {

class FruitPie_Level8 : public StepScreen
{
public:
    FruitPie_Level8();

private:
    struct Pie
    {
        Sprite* mould = nullptr;
        Sprite* top = nullptr;
    };
    // The pie in its tin, with its fruit under the raw top.
    static Pie addPie(Node* parent, Vec2 position, int z);

    void addSprites() override;
    void enterStage() override;
    void brown(int step);

    Oven oven;
    Pie onTable;
    Pie inOven;
    Sprite* browningLayer = nullptr;
};

} // namespace game
