// The pudding's pot on its gas burner. The stove has a knob that turns and a grate over the flame; the
// pot stands on the grate, and what cooks in it lies on the pot's back, under its front rim. The
// screen that builds it owns its sprites.
#pragma once

#include "dishes/kitchen/Stove.h"

namespace game {

inline constexpr StoveLook burner{
    .stove = "BP_screen2_stove1.png",
    .position = {267, 409},
    .flame = "BP_screen2_stove2.png",
    .flameFrames = {"BP_screen2_stove2.png", "BP_screen2_stove3.png", "BP_screen2_stove4.png"},
    .cover = "BP_screen2_stove5.png",
    .knobOff = "BP_screen2_stove6.png",
    .knob = {224, 54},
    .knobTurn = 90};

class PotOnBurner
{
public:
    static constexpr Vec2 spot{270, 550};

    PotOnBurner() = default;
    // Put out. What goes into the pot is a child of panBack, so that the front rim hides its lower edge.
    explicit PotOnBurner(StepScreen& screen);

    // Burning already, with the knob turned on.
    void burn() const;

    Stove stove;
    Sprite* panBack = nullptr;
    Sprite* panFront = nullptr;
};

} // namespace game
