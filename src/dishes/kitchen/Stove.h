// A stove with its knob and flame, and on the hob a read-out that climbs to 100 once it is lit. The
// screen that builds it owns its sprites; the stove only lights, counts and puts out.
#pragma once

#include "dishes/step/StepScreen.h"
#include "engine/scene/Label.h"

namespace game {

struct StoveLook
{
    const char* stove;
    Vec2 position; // design point
    const char* flame;
    std::array<const char*, 3> flameFrames{}; // played round while it burns, when given
    double flameFrameTime = 0.2;
    const char* cover = nullptr; // drawn over the flame
    const char* knobOff;
    const char* knobOn = nullptr; // else the knob turns
    Vec2 knob;
    float knobTurn = 0;
    const char* cord = nullptr;
    Vec2 cordEnd; // where it joins the stove, behind it
    const char* display = nullptr;
    const char* displayGlass = nullptr;
    Vec2 displayAt;
};

inline constexpr StoveLook hob{.stove = "AF_screen2_stove.png",
                               .position = {406, 488},
                               .flame = "AF_screen2_fire.png",
                               .knobOff = "AF_screen2_stove_off.png",
                               .knobOn = "AF_screen2_stove_on.png",
                               .knob = {101, 102},
                               .cord = "mixer_wire.png",
                               .cordEnd = {68, 405},
                               .display = "AF_screen2_stove_tem.png",
                               .displayGlass = "AF_screen2_stove_tem1.png",
                               .displayAt = {574, 90}};

class Stove
{
public:
    static constexpr int hot = 100;

    Stove() = default;
    Stove(StepScreen& screen, const StoveLook& look);

    // The knob, for a Tap: it answers to a touch in its box on the stove.
    Tap knobTap(Hint hint, std::function<void()> onTap) const;

    // The knob turns on, and the flame catches 0.5 s later.
    void light();
    // The read-out counts a degree every 0.02 s up to 100, then calls `whenHot`.
    void heat(std::function<void()> whenHot);
    void turnKnobOff();
    // The read-out drops to 0 and the flame goes out a moment later; then `then`.
    void coolDown(Action then);

    Sprite* sprite = nullptr;
    Sprite* knob = nullptr;
    Sprite* flame = nullptr;
    Label* readOut = nullptr;
    int temperature = 0;

private:
    void showTemperature(int degrees);

    const StoveLook* look = nullptr;
};

} // namespace game
