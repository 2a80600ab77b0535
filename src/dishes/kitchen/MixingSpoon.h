// The wooden spoon that stirs a mix round its bowl or pot. Held, it follows the finger within its reach
// and stirs while it is on the pot: the stirring sound at most once in 1.56 s, the mix a tick thicker
// at most once a tick, 1.5 s unless the screen gives another. It shows wet from its first stir; let go,
// it is clean again, the mix stops rippling, and it goes back to rest. The screen owns the spoon, the pot
// and the mix.
#pragma once

#include "dishes/kitchen/StirredMix.h"
#include "dishes/kitchen/Stirring.h"

namespace game {

class MixingSpoon
{
public:
    MixingSpoon() = default;
    // `whenMixed` runs once the mix shows its last picture.
    MixingSpoon(Sprite* spoon, Node* pot, Rect reach, StirredMix& mix, std::function<void()> whenMixed,
                double tick = 1.5);

    // What the stage expects. The spoon must stay where it is from now on.
    Drag drag(StepScreen& screen, Vec2 rest, Hint hint);
    // The mix is done: the spoon is clean, let go and used, input goes off and every sound stops.
    void putDown(StepScreen& screen) const;

    Sprite* sprite = nullptr;

private:
    void tick() const;

    Stirring stirring;
    Node* pot = nullptr;
    StirredMix* mix = nullptr;
    std::string cleanPicture;
    std::function<void()> whenMixed;
};

} // namespace game
