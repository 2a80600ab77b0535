/*
 * Moves the pats with pairs of sprites: the one on the plate hides as its counterpart in the bowl
 * shows. tip() tilts the plate and starts a timer on it, each tick sends one pair through
 * slideOff(), and the last tick starts the plate's way back.
 */
#include "dishes/kitchen/ButterTransfer.h"

namespace game {
namespace {

constexpr Vec2 onPlate[ButterTransfer::count] = {{79, 70}, {112, 94}, {161, 82}, {187, 79}};
constexpr Vec2 offTheRim{-38, 108}; // of the plate
constexpr Vec2 intoBowl{246, 233};

std::string pat(int index)
{
    return formatted("FP_screen1_bowl_butter%d.png", index + 1);
}

} // namespace

ButterTransfer::ButterTransfer(StepScreen& screen, Node* bowl, const std::array<Vec2, count>& spots,
                               Vec2 parking)
    : spots(spots)
{
    for (int index = 0; index < count; ++index) {
        bowlPats[index] = bowl->addChild(create<Sprite>(pat(index)), intoBowl);
        bowlPats[index]->setVisible(false);
    }
    plate = screen.addSprite("FP_screen1_butter_plate.png", parking, 7);
    for (int index = 0; index < count; ++index)
        platePats[index] = plate->addSprite(pat(index), onPlate[index]);
}

void ButterTransfer::tip(Vec2 over, Vec2 rest, Vec2 away, const Action& burst, const Action& then)
{
    plate->run(place(over), rotateTo(0.5, -50));
    // The callback needs the timer's id, which schedule() returns only after the callback is made,
    // so the two share it. The callback also holds this, so the object must stay where it is until
    // the last pat.
    const auto timer = std::make_shared<Node::TimerId>();
    *timer = plate->schedule(0.5, [=, this] {
        slideOff(slid++);
        if (slid < count)
            return;
        plate->unschedule(*timer);
        // The 0.6 s outlast the last pat's way into the bowl, 0.3 + 0.2 s.
        plate->run(wait(0.6), rotateTo(0.5, 0), moveTo(0.5, rest), burst, wait(0.2), moveTo(0.5, away), then);
    });
}

void ButterTransfer::slideOff(int index)
{
    platePats[index]->run(sound(Cue::Whoosh), moveTo(0.3, offTheRim), hide());
    bowlPats[index]->run(wait(0.3), show(), moveTo(0.2, spots[index]));
}

} // namespace game
