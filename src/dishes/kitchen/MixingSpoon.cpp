/*
 * Joins a stirring gesture to the mix it works on. The drag passes each move to the stirring,
 * which calls back to sway the mix or to thicken it by a tick; a tick that finishes the mix runs
 * the screen's callback.
 */
#include "dishes/kitchen/MixingSpoon.h"

namespace game {

// The picture the spoon has now is kept as its clean one, so construct this before the spoon looks
// wet.
MixingSpoon::MixingSpoon(Sprite* spoon, Node* pot, Rect reach, StirredMix& mix,
                         std::function<void()> whenMixed, double tick)
    : sprite(spoon), stirring(spoon, pot, {.sound = 1.56, .tick = tick}), pot(pot), mix(&mix),
      cleanPicture(spoon->pictureName()), whenMixed(std::move(whenMixed))
{
    stirring.reach = reach;
    stirring.stirringPicture = "FP_screen1_mix_spoon1.png";
}

Drag MixingSpoon::drag(StepScreen& screen, Vec2 rest, Hint hint)
{
    stirring.onStir = [this] { mix->sway(); };
    stirring.onTick = [this] { tick(); };
    return {.tool = sprite,
            .rest = rest,
            .hint = hint,
            .target = pot,
            .onMove = [this, &screen] { stirring.move(screen); },
            .onRelease =
                [this, &screen] {
                    mix->settle(mix->whenLetGo);
                    sprite->setPicture(cleanPicture);
                    screen.returnTool();
                }};
}

void MixingSpoon::tick() const
{
    if (mix->thicken())
        whenMixed();
}

// Settles the mix with whenMixed, where letting go early uses whenLetGo and sends the spoon back
// to rest.
void MixingSpoon::putDown(StepScreen& screen) const
{
    sprite->setPicture(cleanPicture);
    screen.acceptDrop();
    DelaySound(Cue::StopAll);
    mix->settle(mix->whenMixed);
}

} // namespace game
