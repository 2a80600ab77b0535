/*
 * Shows the mix as a sprite inside a wave grid. Swings run on the sprite and ripples on the grid,
 * so settle() can stop one and leave the other.
 */
#include "dishes/kitchen/StirredMix.h"

namespace game {

StirredMix::StirredMix(Node* bowl, Vec2 position, std::vector<std::string> pictures)
    : mixGrid(bowl->addChild(create<WaveGrid>())), pictures(std::move(pictures))
{
    // Reads the member, since the parameter of the same name has been moved from. The list must
    // hold at least one picture.
    mixSprite = mixGrid->addChild(create<Sprite>(this->pictures.front()), position);
    mixSprite->setVisible(false);
}

void StirredMix::sway() const
{
    if (!mixSprite->isBusy())
        mixSprite->run(flipX(true), wait(0.5), flipX(false), wait(0.5));
}

bool StirredMix::thicken()
{
    if (stirStep == 0)
        for (Node* ingredient : ingredients)
            ingredient->setVisible(false);
    // Each tick adds a ripple to those that run already; the latest is what shows.
    mixGrid->run(forever(waves({.seconds = 10, .tiles = {20, 7}, .count = waveCount, .amplitude = 7})));
    // With three pictures, ticks 1 to 3 show indexes 0 to 2 and the third returns true; later
    // ticks keep the last picture and still return true.
    mixSprite->setPicture(pictures.at(std::min<std::size_t>(stirStep, pictures.size() - 1)));
    mixSprite->setVisible(true);
    ++stirStep;
    return stirStep >= std::ssize(pictures);
}

void StirredMix::settle(Swing swing) const
{
    // Comes before the early return because the ripples are set to run forever, whatever the swing
    // does.
    mixGrid->stopAllActions();
    if (swing == Swing::SwingsOn)
        return;
    mixSprite->stopAllActions();
    if (swing == Swing::Straightened)
        mixSprite->setFlippedX(false);
}

} // namespace game
