// A plate with four pats of butter that is tipped over a bowl: one after another the pats slide off
// its rim and settle in the bowl. The plate and the bowl own the sprites.
#pragma once

#include "dishes/step/StepScreen.h"

namespace game {

class ButterTransfer
{
public:
    static constexpr int count = 4;
    using Pats = std::array<Sprite*, count>;

    ButterTransfer() = default;
    // The bowl's pats are hidden until they fall in, and settle on `spots` of the bowl. The plate waits
    // at a screen point.
    ButterTransfer(StepScreen& screen, Node* bowl, const std::array<Vec2, count>& spots, Vec2 parking);

    // Tipped at `over`, a pat slides in every half second. After the last the plate rights itself, goes
    // back to `rest`, `burst` runs, and it leaves for `away` before `then`. Points are the plate's parent's.
    void tip(Vec2 over, Vec2 rest, Vec2 away, const Action& burst, const Action& then);

    Sprite* plate = nullptr;
    Pats platePats{};
    Pats bowlPats{};

private:
    void slideOff(int pat);

    std::array<Vec2, count> spots{};
    int slid = 0;
};

} // namespace game
