// Things that wait side by side on a plate, such as eggs or rolls, and are carried off one at a time.
#pragma once

#include "dishes/step/StepScreen.h"

namespace game {

// The drag of one of them. While it is held it is lifted over the others at `heldZ`; let go away from
// its target, it glides back to its place among them and the stage is armed again.
Drag fromPlate(StepScreen& screen, Drag drag, int heldZ);

} // namespace game
