// What the tapped blades share.
#pragma once

#include "dishes/step/StepScreen.h"

namespace game {

// The sound of one stroke, timed from the tap.
inline Action slicingSound()
{
    return sequence(wait(0.3), sound(Cue::Slicing), wait(1.2), sound(Cue::StopAll));
}

// A knife off the right edge, with a hand of its own that blinks while it waits for a tap.
struct Knife
{
    Sprite* sprite = nullptr;
    Sprite* hint = nullptr;

    Knife() = default;
    explicit Knife(StepScreen& screen, const std::string& pictureName = "FP_screen4_knife.png")
        : sprite(screen.addSprite(pictureName, screen.at(1245, 490), 2)),
          hint(screen.addBlinkingHand(sprite, sprite->centre() + Vec2{30, -30}))
    {
    }

    Tap tap(std::function<void()> stroke) const
    {
        return {.tool = sprite, .hint = blinking(hint), .onTap = std::move(stroke)};
    }
    void turnEdgeOn() const { sprite->setPicture("FP_screen4_knife1.png"); }
};

} // namespace game
