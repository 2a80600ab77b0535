/*
 * Passes each finger move through a row of tests: first the reach, then armed and on the pot, then
 * one throttle for the sound and one for the tick.
 */
#include "dishes/kitchen/Stirring.h"

namespace game {

void Stirring::move(StepScreen& screen)
{
    // Outside the reach the spoon stays where it is, but the move still stirs if the spoon is
    // armed and on the pot.
    if (!reach || reach->contains(screen.touchPoint))
        spoon->setPosition(spoon->parent()->toLocal(screen.touchPoint));
    if (spoon->tag() != tagArmed || !spoon->meets(*pot))
        return;
    if (sound.pass())
        DelaySound(stirringSound);
    if (onStir)
        onStir();
    if (stirringPicture && spoon->pictureName() != stirringPicture)
        spoon->setPicture(stirringPicture);
    if (!tick.pass())
        return;
    screen.hintHand->setVisible(false);
    onTick();
}

} // namespace game
