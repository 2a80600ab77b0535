// What is stirred in a bowl. It sways to and fro while the spoon goes round, ripples more at every tick
// of stirring and shows the next of its pictures, from streaky to smooth. The bowl owns its sprites.
#pragma once

#include "dishes/step/StepScreen.h"
#include "engine/effects/WaveGrid.h"

namespace game {

class StirredMix
{
public:
    StirredMix() = default;
    // Hidden until the first tick, at a point of the bowl.
    StirredMix(Node* bowl, Vec2 position, std::vector<std::string> pictures);

    // At every stir: a mirror swing of a second, unless one is under way.
    void sway() const;
    // One more ripple, and the next picture. True once the last picture shows.
    bool thicken();
    // What a swing under way does when the spoon goes: it is set straight, stops where it is, or swings
    // on to its end.
    enum class Swing
    {
        Straightened,
        Stopped,
        SwingsOn,
    };
    // The ripples stop, and the swing does as it is told; the pictures stay where they are.
    void settle(Swing swing) const;

    // How many ticks it has had.
    int step() const { return stirStep; }

    WaveGrid* mixGrid = nullptr;
    Sprite* mixSprite = nullptr;
    float waveCount = 7; // swings of a ripple in its 10 s
    // What went into the bowl on its own. At the first tick it has all become the mix, and goes.
    std::vector<Node*> ingredients;
    // When the spoon is let go, and when the mix is done.
    Swing whenLetGo = Swing::Straightened;
    Swing whenMixed = Swing::Straightened;

private:
    std::vector<std::string> pictures;
    int stirStep = 0;
};

} // namespace game
