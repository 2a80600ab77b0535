// The lemon juice and the cinnamon, which the apple roll's pan and topping and the pie's filling take.
#pragma once

#include "dishes/kitchen/Shaker.h"

namespace game {

struct LemonBottle
{
    Sprite* sprite = nullptr;
    Sprite* stream = nullptr; // hidden until it pours
};

// Each waits at a screen point.
LemonBottle addLemonBottle(StepScreen& screen, Vec2 parking);
Shaker addCinnamonShaker(StepScreen& screen, Vec2 parking);

} // namespace game
