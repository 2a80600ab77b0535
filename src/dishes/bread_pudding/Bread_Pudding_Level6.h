// Open the oven, carry the filled mould in, shut the door and set the two dials, bake the pudding
// until it is golden, switch the oven off and take the pudding out.
#pragma once

#include "dishes/kitchen/Oven.h"

namespace game {

class Bread_Pudding_Level6 : public StepScreen
{
public:
    Bread_Pudding_Level6();

private:
    struct Filling
    {
        Sprite* pudding = nullptr;
        Sprite* raisins = nullptr;
    };
    // Under the mould's front rim.
    static Filling fill(Sprite* mould);

    void addSprites() override;
    void enterStage() override;
    void brown(int step);

    Oven oven;
    Filling baking;
};

} // namespace game
