// A drag that lands as soon as the probe under the finger touches a circle round the target's
// position, however little of the tool covers the target. Let go short of it, the tool glides home
// with a sound of its own, and the stage is armed again.
#pragma once

#include "dishes/step/StepScreen.h"

namespace game {

// Whether the point of the box nearest to the centre lies within the radius.
bool touchesCircle(const Rect& box, Vec2 centre, float radius);

// The drag's target must be a child of the screen; its position is the circle's centre.
Drag ontoCircle(StepScreen& screen, Drag drag, float radius);

} // namespace game
