/*
 * Plays a shake as three scripts started together, on the shaker, its powder and the layer, with
 * waits chosen to match.
 */
#include "dishes/kitchen/Shaker.h"

namespace game {
namespace {

constexpr Vec2 holes{84, 272};

} // namespace

// The member sprite is declared before name, so its picture's name is built while the parameter is
// still whole; the move into name comes after.
Shaker::Shaker(StepScreen& screen, std::string name, Vec2 parking, float size, const std::string& definition,
               float powderSize)
    : sprite(screen.addSprite(name + "_shadow.png", parking, 7)), name(std::move(name))
{
    sprite->setScale(size * screen.scaleFactorMin);
    powder = addParticles(sprite, definition, holes);
    // The holes point down when the shaker is tipped.
    powder->setRotation(-180);
    powder->setScale(powderSize);
    powder->setVisible(false);
}

void Shaker::shake(Vec2 spot, Vec2 rest, Vec2 away, Node* layer, Action burst, Action then) const
{
    sprite->run(spawn(place(spot), rotateTo(0.5, -120)), picture(name + "1.png"), wait(0.1),
                jumpTo(1, spot, 15, 2), wait(1.5), picture(name + ".png"),
                spawn(moveTo(1, rest), rotateTo(0.5, 0)), picture(name + "_shadow.png"), std::move(burst),
                wait(0.5), moveTo(0.5, away), std::move(then));
    // The tip (0.5 s), the wait (0.1) and the jumps (1) end at 1.6 s, when the powder starts; it
    // stops at 3 s, just before the shaker leaves at 3.1 s.
    powder->run(wait(1.6), show(), sound(Cue::Powder), wait(1.4), hide(), sound(Cue::StopAll));
    layer->run(wait(1.7), fadeTo(1, 255));
}

} // namespace game
