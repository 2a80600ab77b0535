// A bottle or jug tipped over a pot. Its stream runs while what it pours builds up in the pot; then it
// rights itself, goes back to rest and leaves.
#pragma once

#include "dishes/step/StepScreen.h"

namespace game {

inline Action nothing()
{
    return sequence(std::vector<Action>{});
}

struct Pour
{
    Sprite* vessel = nullptr;
    Node* stream = nullptr; // on the vessel, hidden until it pours; or none
    Node* fill = nullptr;   // in the pot, clear until it fades in; or none

    // In the vessel's parent.
    Vec2 over;
    float tilt = 0;
    Vec2 rest;
    Vec2 away;

    double approach = 0; // seconds it glides over the pot; at 0 it is put there
    double tipped = 5.2; // seconds it stays tipped
    double righting = 0.2;
    double returning = 0.5;
    double streamDelay = 0.6;
    double streamTime = 5; // the fill takes as long
    double fillDelay = 0.6;
    double pauseAtRest = 0.5;
    Cue sound = Cue::Pouring;

    Action whenTipped = nothing();
    Action whenUpright = nothing();
    Action afterStream = nothing();
    Action afterFill = nothing();
    Action atRest = nothing();
    Action then = nothing();
};

void pour(const Pour& how);

} // namespace game
