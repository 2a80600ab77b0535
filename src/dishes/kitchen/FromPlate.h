// Things that wait side by side on a plate, such as eggs or rolls, and are carried off one at a time.
#pragma once

#include "dishes/step/StepScreen.h"

#include <span>

namespace game {

// The drag of one of them. While it is held it is lifted over the others at `heldZ`; let go away from
// its target, it glides back to its place among them and the stage is armed again.
Drag fromPlate(StepScreen& screen, Drag drag, int heldZ);

// The drags of those of `items` still shown, the top one first, since a touch takes the first that it
// hits. Of items that overlap, the later lies on top.
std::vector<Gesture> topFirst(std::span<Sprite* const> items, const std::function<Drag(int index)>& drag);
// The same in the items' own order, so that of two that overlap the earlier is taken.
std::vector<Gesture> inTurn(std::span<Sprite* const> items, const std::function<Drag(int index)>& drag);

} // namespace game
