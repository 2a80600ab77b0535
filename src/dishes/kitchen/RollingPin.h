// The rolling pin that the player drags over dough. Its grain turns while it moves; a stroke over the
// work counts at most once a period, and the rolling sound starts at most once in a period of its own.
#pragma once

#include "dishes/step/StepScreen.h"

namespace game {

class RollingPin
{
public:
    RollingPin() = default;
    RollingPin(StepScreen& screen, Vec2 position, int z, double strokePeriod, double soundPeriod);

    // One move of the finger that holds it. A stroke needs the pin over the work, and a moving finger:
    // a pin held still rolls nothing.
    void roll(const Node& work, const std::function<void()>& onStroke);

    Sprite* sprite = nullptr;

private:
    StepScreen* screen = nullptr;
    Throttle strokes{0};
    Throttle sounds{0};
};

} // namespace game
