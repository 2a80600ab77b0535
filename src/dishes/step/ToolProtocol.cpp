// The part of StepScreen that leads the player: stages, hints, and what a touch does to a tool.
#include "dishes/step/StepScreen.h"

namespace game {
namespace {

Node* toolOf(const Gesture& gesture)
{
    return std::visit([](const auto& each) -> Node* { return each.tool; }, gesture);
}

// Cuts out the last "_shadow" wherever it stands: "pan_shadow.png" becomes "pan.png", and a name
// without it comes back unchanged.
std::string withoutShadow(std::string pictureName)
{
    constexpr std::string_view ending = "_shadow";
    if (const std::size_t found = pictureName.rfind(ending); found != std::string::npos)
        pictureName.erase(found, ending.size());
    return pictureName;
}

} // namespace

void StepScreen::ToolEntry()
{
    // Counted up before enterStage() can read it, so from the initial 0 the first entry is stage
    // 1. Clearing the gestures after enterStage() would wipe what it has just expected.
    ++toolStage;
    workCount = 0;
    gestures.clear();
    enterStage();
}

void StepScreen::expectOneOf(std::vector<Gesture> choices)
{
    gestures = std::move(choices);
    // Until armTools() retags them, touchBegan() passes these tools over, so a touch during the
    // entrance script picks none of them up.
    for (const Gesture& gesture : gestures)
        toolOf(gesture)->setTag(tagUsed);
}

void StepScreen::armTools()
{
    for (const Gesture& gesture : gestures) {
        toolOf(gesture)->setTag(tagArmed);
        // The hints share one hintHand, so of several gestures with a point the last in the list
        // gets it.
        std::visit([this](const auto& each) { ArrowMove(each.hint); }, gesture);
    }
}

void StepScreen::HandIndication()
{
    run(wait(setup.armingDelay), inputOn());
    armTools();
}

Action StepScreen::nextStage()
{
    return call(this, &StepScreen::ToolEntry);
}

Action StepScreen::arm()
{
    return call(this, &StepScreen::HandIndication);
}

Sprite* StepScreen::addBlinkingHand(Sprite* tool, Vec2 position, float size)
{
    Sprite* hand = tool->addSprite("Indication_Hand.png", position, 2);
    hand->setScale(size);
    hand->setOpacity(0);
    // One round takes 1.5 s, the last 0.5 s of it hidden. As the script itself switches
    // visibility, ArrowMove() and hideHint() use the opacity to turn the blinking on and off.
    hand->run(forever(show(), scaleTo(0.5, size - 0.1F), scaleTo(0.5, size), hide(), wait(0.5)));
    return hand;
}

void StepScreen::ArrowMove(const Hint& hint)
{
    if (hint.blinkingHand)
        hint.blinkingHand->setOpacity(255);
    if (!hint.point)
        return;

    const Vec2 point = *hint.point;
    hintHand->setVisible(true);
    // The previous motion is endless, and moves on one node add up, so it would pull the hand off
    // its new path.
    hintHand->stopAllActions();
    hintHand->setPosition(point);
    hintHand->setRotation(hint.rotation);
    // Each offset from the point is one leg of equal time. Two equal ones in a row make the hand
    // rest: RubStroke pauses 0.3 s at its far end, and again at the point between rounds.
    const auto through = [point](double secondsEach, std::initializer_list<Vec2> offsets) {
        std::vector<Action> moves;
        for (const Vec2 offset : offsets)
            moves.push_back(moveTo(secondsEach, point + offset));
        return forever(sequence(std::move(moves)));
    };
    switch (hint.motion) {
    case HandMotion::Sway:
        return hintHand->run(through(0.3, {onScreen(-60, 0), {}, onScreen(60, 0), {}}));
    case HandMotion::Bob:
        return hintHand->run(through(0.2, {{0, -10}, {}, {0, 10}}));
    case HandMotion::RubStroke:
        return hintHand->run(through(0.3, {{}, onScreen(0, -90), onScreen(0, -90), {}}));
    }
}

void StepScreen::hideHint(const Hint& hint)
{
    hintHand->setVisible(false);
    if (hint.blinkingHand)
        hint.blinkingHand->setOpacity(0);
}

void StepScreen::touchBegan()
{
    // The finger lifted while input was off, under an alert perhaps, and still holds its tool.
    if (isHolding)
        return;
    const auto hit = std::ranges::find_if(gestures, [this](const Gesture& gesture) {
        return toolOf(gesture)->tag() == tagArmed && toolOf(gesture)->contains(touchPoint);
    });
    // A copy, because its callback may expect something else.
    if (hit != gestures.end())
        std::visit([this](const auto& each) { take(each); }, Gesture(*hit));
}

void StepScreen::take(const Tap& tap)
{
    if (tap.sound)
        audio().playEffect(tap.sound);
    // Done before onTap(), which may arm this very tool again; afterwards these steps would undo
    // that.
    tap.tool->setTag(tagUsed);
    hideHint(tap.hint);
    if (tap.locksInput)
        TouchStatus(false);
    tap.onTap();
}

void StepScreen::take(const Drag& drag)
{
    picked = drag;
    isHolding = true;
    // An empty name makes the pick-up silent, while null falls back on the screen's own sound.
    if (const char* sound = drag.sound ? drag.sound : setup.pickUpSound; *sound)
        audio().playEffect(sound);
    // Hiding comes first because both hints use hintHand; the other way round the drop hint would
    // vanish at once.
    hideHint(drag.hint);
    ArrowMove(drag.dropHint);
    pickedPicture = drag.tool->pictureName();
    drag.tool->setPicture(drag.heldPicture ? drag.heldPicture : withoutShadow(pickedPicture));
    if (drag.onPick)
        drag.onPick();
}

void StepScreen::touchMoved()
{
    if (!isHolding)
        return;
    if (picked.onMove)
        return picked.onMove();
    followFinger();
    // The drop counts on contact, with the finger still down, so lifting it without an onRelease
    // is a miss.
    if (isOverTarget()) {
        acceptDrop();
        picked.onDrop();
    }
}

void StepScreen::touchEnded()
{
    if (!isHolding)
        return;
    isHolding = false;
    hintHand->setVisible(false);
    picked.onRelease ? picked.onRelease() : returnTool();
}

void StepScreen::followFinger()
{
    picked.tool->setPosition(picked.tool->parent()->toLocal(touchPoint));
    dragProbe->setPosition(touchPoint + picked.probe.value_or(Vec2{}));
}

bool StepScreen::isOverTarget() const
{
    return picked.target->meets(picked.probe ? *dragProbe : *picked.tool);
}

void StepScreen::acceptDrop()
{
    letGo();
    TouchStatus(false);
}

void StepScreen::letGo()
{
    picked.tool->setTag(tagUsed);
    isHolding = false;
    hintHand->setVisible(false);
}

void StepScreen::lockAfterMiss()
{
    TouchStatus(false);
    // A video's reward can switch input on at any moment, and the tool must not be caught in flight.
    picked.tool->setTag(tagUsed);
    if (setup.missStopsSounds)
        DelaySound(Cue::StopAll);
}

void StepScreen::returnTool()
{
    lockAfterMiss();
    // The steps run in order, so arm() waits for the glide: with a returnTime of 0.2 and the
    // default armingDelay of 0.3, it turns input on half a second after the miss.
    picked.tool->run(moveTo(picked.returnTime, picked.rest), restingPicture(), arm());
}

Action StepScreen::restingPicture()
{
    // Tool and picture are captured when the script is built, so a later pick-up does not change
    // what it restores.
    return call([tool = picked.tool, name = pickedPicture] { tool->setPicture(name); });
}

} // namespace game
