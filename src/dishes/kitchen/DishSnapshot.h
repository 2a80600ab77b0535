// A picture the size of the screen in which a dish is frozen on its plate over the kitchen, so that
// what happens to it afterwards, such as bites, leaves the live scene alone.
#pragma once

#include "dishes/step/StepScreen.h"
#include "engine/render/RenderTexture.h"

namespace game {

// Hidden until it holds the dish. It lies under the screen's hands and menu.
RenderTexture* addDishSnapshot(StepScreen& screen);
// Shows it, opaque, with the background, the table and the plate as they stand now.
void snapshotDish(RenderTexture& snapshot, const StepScreen& screen, const Node& plate);

} // namespace game
