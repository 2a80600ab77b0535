/*
 * Turns finger moves into strokes: the pin follows the finger, and two throttles thin out the work
 * and the sound.
 */
#include "dishes/kitchen/RollingPin.h"

namespace game {

RollingPin::RollingPin(StepScreen& screen, Vec2 position, int z, double strokePeriod, double soundPeriod)
    : sprite(screen.addSprite("FP_screen2_roller.png", position, z)), screen(&screen), strokes(strokePeriod),
      sounds(soundPeriod)
{
}

void RollingPin::roll(const Node& work, const std::function<void()>& onStroke)
{
    screen->followFinger();
    if (!sprite->isBusy())
        sprite->run(animate(0.2, {"FP_screen2_roller.png", "FP_screen2_roller1.png"}));
    // The pin's place is tested first, so moves off the work do not use up a stroke period.
    if (!sprite->meets(work) || !strokes.pass())
        return;
    screen->hintHand->setVisible(false);
    // Reached only by a stroke that counts, so the sound comes no more often than the strokes,
    // however short its own period.
    if (sounds.pass())
        audio().playEffect("roll_dough.mp3");
    onStroke();
}

} // namespace game
