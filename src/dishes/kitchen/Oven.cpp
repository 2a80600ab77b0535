#include "dishes/kitchen/Oven.h"

namespace game {
namespace {

constexpr Vec2 ovenSpot{360, 645};
constexpr float ovenSize = 0.9F;
constexpr Vec2 dropHint{320, 725};
constexpr Vec2 dishHint{570, 445};
constexpr Vec2 switchHint{583, 855};

// In the oven's space.
constexpr Vec2 knobSpots[] = {{575, 371}, {575, 282}};
// What the knobs on the front show once the dials are set; the second runs back as the dish bakes.
constexpr float knobTurns[] = {120, 100};
constexpr Vec2 switchSpot{566, 448};
constexpr Vec2 lightSpot{564, 503};
constexpr Vec2 doorOpenSpot{316, 305};
constexpr Vec2 doorClosedSpot{316, 290};
// Only a small part of each door answers to touch.
constexpr Vec2 closeDoorSpot{276, 156};
constexpr Vec2 openDoorSpot{283, 324};
constexpr float doorAreaSize = 0.35F;
// The areas are small, so their hands are large.
constexpr float doorHandSize = 1.8F;

// Design points of the pop-up.
constexpr Vec2 panelSpot{428, 650};
constexpr Vec2 dialSpots[] = {{295, 638}, {560, 637}};
constexpr Vec2 dialHintSpots[] = {{305, 683}, {563, 678}};
constexpr float dialStep = 8;

constexpr double bakingTime = 5;

} // namespace

Oven::Oven(StepScreen& screen)
    : sprite(screen.addSprite("FP_screen7_oven_back.png", screen.at(ovenSpot))), screen(&screen)
{
    sprite->setScale(ovenSize * screen.scaleFactorMin);
    for (int i = 0; i < 2; ++i)
        knobs[i] = sprite->addSprite("FP_screen7_oven_bt_temp.png", knobSpots[i]);
    ovenSwitch = sprite->addSprite("FP_screen7_oven_bt_off.png", switchSpot, 1);
    ovenLight = sprite->addSprite("FP_screen7_oven_light_off.png", lightSpot, 1);
    addDoor();
    addDialPopup();
    dropZone = screen.addZone(screen.at(ovenSpot));
    screen.logTouches(TouchPhase::Moved, "temploc loc", sprite);
    screen.logTouches(TouchPhase::Moved, "NodeAlert loc", dialPopup);
}

void Oven::addDoor()
{
    doorOpen = sprite->addSprite("FP_screen7_oven_door_open.png", doorOpenSpot, 1);
    doorClosed = sprite->addSprite("FP_screen7_oven_door_close.png", doorClosedSpot, 8);
    showDoor(false);
    closeDoorArea = sprite->addSprite("FP_screen7_oven_door_open.png", closeDoorSpot, 8);
    openDoorArea = sprite->addSprite("FP_screen7_oven_door_close.png", openDoorSpot, 8);
    for (Sprite* area : {closeDoorArea, openDoorArea}) {
        area->setScale(doorAreaSize);
        area->setOpacity(0);
    }
    openDoorHand = screen->addBlinkingHand(openDoorArea, openDoorArea->centre(), doorHandSize);
    closeDoorHand =
        screen->addBlinkingHand(closeDoorArea, closeDoorArea->centre() - Vec2{0, 50}, doorHandSize);
}

// A dimmed screen with the two dials on their panel, which grows from nothing once the door shuts.
void Oven::addDialPopup()
{
    dialPopup = screen->addChild(create<Layer>(), 10);
    dialPopup->touchListener.enabled = false;
    dialPopup->setScale(0);
    const float size = screen->scaleFactorMin;
    const auto add = [&](const char* pictureName, Vec2 position) {
        Sprite* added = dialPopup->addChild(create<Sprite>(pictureName), position);
        added->setScale(size);
        return added;
    };
    Sprite* dimmer = dialPopup->addChild(create<Sprite>("black_screen.png"), screen->onScreen(384, 512));
    dimmer->setScale(screen->stretched());
    dimmer->setOpacity(150);
    add("FP_screen7_oven_switch_alert.png", screen->at(panelSpot));
    for (int i = 0; i < 2; ++i) {
        dials[i].sprite = add("FP_screen7_oven_switch_alert1.png", screen->at(dialSpots[i]));
        dials[i].hint = add("FP_screen7_oven_switch_alert_indication.png", screen->at(dialHintSpots[i]));
        dials[i].hint->setOpacity(0);
    }
}

void Oven::enterStage(OvenStage stage)
{
    StepScreen& step = *screen;
    const auto tap = [this](Sprite* tool, Hint hint, const char* sound, void (Oven::*onTap)()) {
        return Tap{.tool = tool, .hint = hint, .sound = sound, .onTap = [this, onTap] { (this->*onTap)(); }};
    };
    switch (stage) {
    case OvenStage::OpenDoor:
        step.expect(tap(openDoorArea, blinking(openDoorHand), "whoo_came.mp3", &Oven::openDoor));
        return dish.onTable->run(dish.arrival, step.voice(), step.arm());
    case OvenStage::CarryIn:
        step.expect(Drag{.tool = dish.onTable,
                         .rest = step.at(dish.rest),
                         .hint = bob(step.at(dishHint)),
                         .dropHint = bob(step.at(dropHint)),
                         .target = dropZone,
                         .onDrop = [this] { carryIn(); }});
        return step.HandIndication();
    case OvenStage::ShutDoor:
        step.expect(tap(closeDoorArea, blinking(closeDoorHand), "whoo_came.mp3", &Oven::shutDoor));
        return step.run(step.arm());
    case OvenStage::SwitchOn:
        step.expect(tap(ovenSwitch, bob(step.at(switchHint)), "button.mp3", &Oven::switchOn));
        return step.run(step.arm());
    case OvenStage::SwitchOff:
        // Its click comes after the silence that it makes.
        step.expect(tap(ovenSwitch, bob(step.at(switchHint)), nullptr, &Oven::switchOff));
        return step.run(step.arm());
    case OvenStage::TakeOut:
        step.expect(tap(openDoorArea, blinking(openDoorHand), "whoo_came.mp3", &Oven::takeOut));
        return step.HandIndication();
    }
}

void Oven::openDoor()
{
    showDoor(true);
    screen->run(wait(0.5), screen->nextStage());
}

void Oven::showDoor(bool open) const
{
    doorOpen->setOpacity(open ? 255 : 0);
    doorClosed->setOpacity(open ? 0 : 255);
}

// The copy inside takes over from the dish under the finger, and glides onto the shelf.
void Oven::carryIn()
{
    dish.onTable->setVisible(false);
    dish.inside->setPosition(sprite->toLocal(screen->touchPoint));
    dish.inside->run(spawn(show(), moveTo(0.7, shelf), scaleTo(dish.growingTime, dish.sizeInside)),
                     screen->burstOn(dish.inside), wait(0.5), screen->nextStage());
}

// The pop-up grows while the knobs on the front turn by themselves; the dials answer once it is up.
void Oven::shutDoor()
{
    showDoor(false);
    std::vector<Gesture> both;
    for (Dial& dial : dials)
        both.emplace_back(dialDrag(dial));
    screen->expectOneOf(std::move(both));
    dialPopup->run(wait(1), scaleTo(0.5, 1), call([this] { offerDials(); }), screen->inputOn());
    for (int i = 0; i < 2; ++i)
        knobs[i]->run(wait(1.5), rotateTo(0.5, knobTurns[i]));
}

void Oven::offerDials()
{
    const float size = screen->scaleFactorMin;
    for (const Dial& dial : dials) {
        dial.hint->setOpacity(255);
        dial.hint->run(forever(show(), scaleTo(0.5, 0.9F * size), scaleTo(0.5, size), hide(), wait(0.5)));
    }
    screen->armTools();
}

// A dial turns while the finger is right of where it took hold, by the same step at every move,
// whichever way the finger goes.
Drag Oven::dialDrag(Dial& dial)
{
    return {.tool = dial.sprite,
            .rest = dial.sprite->position(),
            .target = dial.sprite,
            .sound = "",
            .onPick =
                [this] {
                    grabbedAtX = dialPopup->toLocal(screen->touchPoint).x;
                    for (const Dial& each : dials)
                        each.hint->setOpacity(0);
                },
            .onMove = [this, &dial] { turn(dial); },
            .onRelease =
                [this] {
                    DelaySound(Cue::StopAll);
                    showDialHints();
                }};
}

void Oven::turn(Dial& dial)
{
    if (dialPopup->toLocal(screen->touchPoint).x <= grabbedAtX)
        return;
    Sprite* turned = dial.sprite;
    turned->setRotation(turned->rotation() + dialStep);
    if (turned->rotation() < dialTargets[&dial - dials.data()])
        return;

    screen->letGo();
    screen->run(wait(0.5), call([this] { showDialHints(); }));
    turned->run(wait(0.3), screen->burstOn(turned));
    if (++dialsSet == 2)
        dialPopup->run(wait(1), scaleTo(0.5, 0), screen->nextStage());
}

void Oven::showDialHints() const
{
    for (const Dial& dial : dials)
        if (dial.sprite->tag() == tagArmed)
            dial.hint->setOpacity(255);
}

// The lit oven flickers, the dish browns in three pictures, and the second knob runs back like a timer.
void Oven::switchOn()
{
    audio().loopEffect("oven_workingEnd.mp3");
    showSwitch(true);
    sprite->run(forever(animate(0.1, {"FP_screen7_oven_back.png", "FP_screen7_oven_back1.png"})));
    const auto bakeStep = [this](int step) { return call([this, step] { dish.bake(step); }); };
    dish.bake(0);
    doorClosed->run(wait(2), bakeStep(1), wait(2), bakeStep(2), wait(1), bakeStep(3),
                    call([this] { sprite->stopAllActions(); }), screen->nextStage());
    knobs[1]->run(rotateTo(bakingTime, 0), sound(Cue::StopAll));
}

void Oven::showSwitch(bool on) const
{
    ovenSwitch->setPicture(on ? "FP_screen7_oven_bt_on.png" : "FP_screen7_oven_bt_off.png");
    ovenLight->setPicture(on ? "FP_screen7_oven_light_on.png" : "FP_screen7_oven_light_off.png");
}

void Oven::switchOff()
{
    DelaySound(Cue::StopAll);
    playClick();
    showSwitch(false);
    screen->run(wait(1), screen->nextStage());
}

// The baked dish comes out over both doors, and then the Next button.
void Oven::takeOut()
{
    showDoor(true);
    dish.inside->setZ(10);
    dish.inside->run(wait(1.5), spawn(moveTo(0.7, dish.outside), scaleTo(0.4, dish.sizeOutside)));
    screen->run(wait(2.5), screen->burstOn(dish.inside), wait(0.5), screen->shortFlourish());
}

} // namespace game
