/*
 * Builds a stove from its look and drives the knob, flame and read-out. Lighting and heating are
 * separate calls, so a screen can put its own steps between them, and heat() reports back through
 * a callback once the count is done.
 */
#include "dishes/kitchen/Stove.h"

namespace game {

// Keeps the address of the look, which must outlive the stove, as the constants hob and burner do.
Stove::Stove(StepScreen& screen, const StoveLook& look)
    : sprite(screen.addSprite(look.stove, screen.at(look.position))), look(&look)
{
    flame = sprite->addSprite(look.flame);
    flame->setVisible(false);
    // The frames play from here on, even while the flame is hidden; light() and coolDown() only
    // switch its visibility.
    if (look.flameFrames.front()) {
        const std::vector<std::string> frames(look.flameFrames.begin(), look.flameFrames.end());
        flame->run(forever(animate(look.flameFrameTime, frames)));
    }
    if (look.cover)
        sprite->addSprite(look.cover);
    knob = sprite->addSprite(look.knobOff, look.knob);
    if (look.cord)
        sprite->addSprite(look.cord, look.cordEnd, -1)->setAnchor({1, 0.5F});
    // Without a display readOut stays null, and showTemperature() does nothing.
    if (!look.display)
        return;
    Sprite* display = sprite->addSprite(look.display, look.displayAt);
    readOut = display->addChild(create<Label>("0 C", "DIGITAL-7.TTF", 35), display->centre() + Vec2{0, 5});
    sprite->addSprite(look.displayGlass, look.displayAt);
}

Tap Stove::knobTap(Hint hint, std::function<void()> onTap) const
{
    return {.tool = knob, .hint = hint, .sound = "button.mp3", .onTap = std::move(onTap)};
}

void Stove::light()
{
    if (look->knobOn)
        knob->setPicture(look->knobOn);
    else
        knob->run(rotateTo(0.5, look->knobTurn));
    flame->run(wait(0.5), show());
}

void Stove::heat(std::function<void()> whenHot)
{
    // The callback needs the timer's id to stop itself, but is made before schedule() returns that
    // id, so both share it. It also holds this: the Stove must stay at its address while it
    // counts.
    const auto timer = std::make_shared<Node::TimerId>();
    *timer = sprite->schedule(0.02, [this, timer, whenHot = std::move(whenHot)] {
        showTemperature(++temperature);
        // Counting from 0 takes 100 ticks of 0.02 s, about 2 s.
        if (temperature < hot)
            return;
        sprite->unschedule(*timer);
        whenHot();
    });
}

void Stove::turnKnobOff()
{
    if (look->knobOn)
        knob->setPicture(look->knobOff);
    else
        knob->run(rotateTo(0.5, 0));
}

void Stove::coolDown(Action then)
{
    showTemperature(0);
    flame->run(wait(0.5), hide(), std::move(then));
}

void Stove::showTemperature(int degrees)
{
    if (readOut)
        readOut->setText(formatted("%d C", degrees));
}

} // namespace game
