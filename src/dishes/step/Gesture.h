// What a stage waits for the player to do. A recipe describes it, hands it to StepScreen::expect(),
// and is called back when it has happened. Nodes may stand in any parent; the screen owns them all.
#pragma once

#include "engine/scene/Sprite.h"

#include <variant>

namespace game {

// A tool's tag tells whether it answers to touch.
enum ToolTag
{
    tagUsed = 9,
    tagArmed = 10,
};

enum class HandMotion
{
    Sway = 1,
    Bob = 2,
    RubStroke = 3,
};

// How the player is shown where to touch: the pointing hand at a point, a tool's own blinking hand,
// or neither.
struct Hint
{
    std::optional<engine::Vec2> point;
    float rotation = 210;
    HandMotion motion = HandMotion::Bob;
    engine::Sprite* blinkingHand = nullptr;
};

inline Hint bob(engine::Vec2 point, float rotation = 210)
{
    return {point, rotation};
}

inline Hint sway(engine::Vec2 point)
{
    return {.point = point, .motion = HandMotion::Sway};
}

inline Hint blinking(engine::Sprite* hand)
{
    return {.blinkingHand = hand};
}

// A touch on the tool. It plays the sound, tags the tool used, takes the hint away and calls onTap.
struct Tap
{
    engine::Node* tool = nullptr;
    Hint hint;
    const char* sound = "tool_pick_up.mp3"; // or null
    bool locksInput = true;
    std::function<void()> onTap;
};

// The tool is picked up and follows the finger until it meets the target. Then it is tagged used, input
// goes off and onDrop is called. Let go too early, it glides back to rest and is armed again.
struct Drag
{
    engine::Sprite* tool = nullptr;
    engine::Vec2 rest; // in the tool's parent
    Hint hint;
    Hint dropHint; // while it is held

    // A child of the screen. Where onMove does the testing, it still says where the work is.
    engine::Node* target = nullptr;
    // When set, a probe at this offset from the finger must meet the target, instead of the tool.
    std::optional<engine::Vec2> probe;

    // By default a picture whose name ends in "_shadow" loses that ending while it is held.
    const char* heldPicture = nullptr;
    const char* sound = nullptr; // in place of the screen's pick-up sound; "" for none
    double returnTime = 0.5;

    std::function<void()> onPick;
    // In place of following the finger and testing the target.
    std::function<void()> onMove;
    std::function<void()> onDrop;
    // In place of everything that happens when the tool is let go, but for the hand going away.
    std::function<void()> onRelease;
};

using Gesture = std::variant<Tap, Drag>;

} // namespace game
