/*
 * Stacks the stove, the pot's back and the pot's front in that order, so the rim covers what is
 * added to the back.
 */
#include "dishes/kitchen/PotOnBurner.h"

namespace game {

PotOnBurner::PotOnBurner(StepScreen& screen)
    : stove(screen, burner), panBack(screen.addSprite("BP_screen2_boil_bowl_back.png", screen.at(spot))),
      panFront(screen.addSprite("BP_screen2_boil_bowl_frant.png", screen.at(spot)))
{
}

void PotOnBurner::burn() const
{
    // Set at once, without the turn and the 0.5 s delay of Stove::light().
    stove.knob->setRotation(burner.knobTurn);
    stove.flame->setVisible(true);
}

} // namespace game
