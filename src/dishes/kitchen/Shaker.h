// A shaker that is tipped over a pot and shaken there while its powder falls, so that a layer of it
// settles in the pot. Its pictures are "<name>_shadow.png" at rest, "<name>.png" held, "<name>1.png"
// tipped.
#pragma once

#include "dishes/step/StepScreen.h"

namespace game {

class Shaker
{
public:
    Shaker() = default;
    // Parked at a screen point, with its powder at its holes.
    Shaker(StepScreen& screen, std::string name, Vec2 parking, float size, const std::string& definition,
           float powderSize);

    // Tipped and shaken over `spot` while `layer` fades in; back at `rest` it is put down, `burst`
    // runs, and it leaves for `away` before `then`. Points are the shaker's parent's.
    void shake(Vec2 spot, Vec2 rest, Vec2 away, Node* layer, Action burst, Action then) const;

    Sprite* sprite = nullptr;
    Particles* powder = nullptr;

private:
    std::string name;
};

} // namespace game
