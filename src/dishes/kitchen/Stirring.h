// Stirring with a spoon held over a pot. Every move of the finger that keeps the spoon on the pot is a
// stir; a stir makes the stirring sound at most once a sound period and a tick of work at most once a
// tick period, so the work takes as long however fast the finger goes.
#pragma once

#include "dishes/step/StepScreen.h"

namespace game {

class Stirring
{
public:
    struct Rhythm
    {
        double sound = 1;
        double tick = 0.2;
    };

    Stirring() = default;
    Stirring(Sprite* spoon, Node* pot, Rhythm rhythm)
        : spoon(spoon), pot(pot), sound(rhythm.sound), tick(rhythm.tick)
    {
    }

    // For the spoon's Drag::onMove.
    void move(StepScreen& screen);
    // Once the tick under way is over.
    void setTick(double seconds) { tick.setPeriod(seconds); }

    // The spoon follows the finger only while it is inside, when it is set.
    std::optional<Rect> reach;
    // Shown from the first stir on, until the spoon gets another picture.
    const char* stirringPicture = nullptr;
    Cue stirringSound = Cue::Stirring;
    std::function<void()> onStir; // every stir
    std::function<void()> onTick;

private:
    Sprite* spoon = nullptr;
    Node* pot = nullptr; // a sibling of the spoon
    Throttle sound{1};
    Throttle tick{0.2};
};

} // namespace game
