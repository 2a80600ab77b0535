// The oven on the table, and the six stages of baking in it: the door opens, the dish is carried in,
// the door shuts and two dials are set in a pop-up, the switch bakes the dish for five seconds and is
// switched off, and the door opens again to let the baked dish out with the short flourish.
//
// The screen builds the dish, on the table and as its copy inside the oven, and says how it browns;
// the oven builds and owns all the rest, and leads the stages.
#pragma once

#include "dishes/step/StepScreen.h"

namespace game {

enum class OvenStage
{
    OpenDoor = 1,
    CarryIn,
    ShutDoor,
    SwitchOn,
    SwitchOff,
    TakeOut,
};

struct OvenDish
{
    Sprite* onTable = nullptr;
    Vec2 rest;                // design point where it waits on the table
    Action arrival;           // brings it to rest, in the first stage
    Sprite* inside = nullptr; // a hidden child of the oven, under its shut door
    float sizeInside = 1;     // which it grows to while it glides onto the shelf
    double growingTime = 0.4;
    Vec2 outside; // in the oven's space, where it comes out to
    float sizeOutside = 1;
    // With 0 as the oven comes on, then 1 to 3 as the dish browns.
    std::function<void(int step)> bake;
};

class Oven
{
public:
    // Where the dish stands inside, in the oven's space.
    static constexpr Vec2 shelf{261, 334};
    static constexpr float dialTargets[] = {130, 100};

    Oven() = default;
    explicit Oven(StepScreen& screen);

    void bakes(OvenDish what) { dish = std::move(what); }
    void enterStage(OvenStage stage);

    Sprite* sprite = nullptr;

private:
    struct Dial
    {
        Sprite* sprite = nullptr;
        Sprite* hint = nullptr;
    };

    void addDoor();
    void addDialPopup();

    void openDoor();
    void showDoor(bool open) const;
    void carryIn();
    void shutDoor();
    void offerDials();
    Drag dialDrag(Dial& dial);
    void turn(Dial& dial);
    // The arrows of the dials that are not set yet.
    void showDialHints() const;
    void switchOn();
    void showSwitch(bool on) const;
    void switchOff();
    void takeOut();

    StepScreen* screen = nullptr;
    OvenDish dish;
    std::array<Sprite*, 2> knobs{};
    Sprite* ovenSwitch = nullptr;
    Sprite* ovenLight = nullptr;
    Sprite* doorOpen = nullptr;
    Sprite* doorClosed = nullptr;
    Sprite* closeDoorArea = nullptr; // on the open door
    Sprite* openDoorArea = nullptr;  // on the shut door
    Sprite* closeDoorHand = nullptr;
    Sprite* openDoorHand = nullptr;
    Sprite* dropZone = nullptr;
    Layer* dialPopup = nullptr;
    std::array<Dial, 2> dials{};
    float grabbedAtX = 0; // in the pop-up, where the finger took the dial
    int dialsSet = 0;
};

} // namespace game
