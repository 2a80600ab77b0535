#include "dishes/apple_roll/Apple_Roll_Level5.h"

#include "dishes/kitchen/FromPlate.h"
#include "dishes/kitchen/Pouring.h"

namespace game {
namespace {

enum class Stage
{
    LightStove = 1,
    Oil,
    Fry,
    StoveOff,
};

constexpr Vec2 knobHint{160, 420};
constexpr Vec2 overPan{391, 757}; // where the hand shows a held thing its way
constexpr Vec2 overServingPlate{546, 932};
constexpr Vec2 bottleRest{559, 852};
constexpr Vec2 bottleAway{1327, 852};
constexpr Vec2 fryingPoint{396, 498};
constexpr Vec2 skimmerRest{671, 499};
constexpr Vec2 skimmerAway{1439, 499};
constexpr float rollsOffLeft = -500;

constexpr Vec2 rollPlatePoints[] = {{193, 852}, {212, 812}, {183, 773}};
// The first roll into the pan is served at the first, whichever roll it is.
constexpr Vec2 servingPoints[] = {{541, 852}, {566, 812}, {545, 773}};

// A roll in hot oil bobs up and down until it is lifted out.
Action panBob(Vec2 point, Vec2 lift)
{
    return forever(moveTo(0.2, point + lift), moveTo(0.5, point));
}

} // namespace

Apple_Roll_Level5::Apple_Roll_Level5()
    : StepScreen({.banner = Banner::Hidden,
                  .interstitial = Interstitial::Admob,
                  .table = topTable,
                  .voice = "Apple_Roll7.mp3",
                  .voiceLength = 2.9,
                  .pickUpSound = "button.mp3",
                  // The frying goes on while a tool is carried back.
                  .missStopsSounds = false,
                  .next = ScreenManager::onApple_Roll_Level6})
{
}

void Apple_Roll_Level5::addSprites()
{
    servingZone = addZone(at(542, 860), "detectSpr_img.png");
    servingZone->setScale(2 * scaleFactorMin);
    // The skimmer's head finds the pan and the plate: it keeps its shape on any screen.
    dragProbe->setScale(scaleFactorMin);

    stove = Stove(*this, hob);
    addPan();
    addOilBottle();

    coatedRollsPlate = addSprite("FP_screen1_butter_plate.png", at(-196, 791));
    coatedRollsPlate->setScale(1.2F * scaleFactorMin);
    for (int index = 0; index < rollCount; ++index)
        rollSprites[index] =
            addSprite("AF_screen4_egg_breadroll.png", at(rollsOffLeft, rollPlatePoints[index].y), index + 2);

    skimmerSprite = addSprite("FP_screen5_mix_spoon.png", onScreen(skimmerAway), 15);
    skimmerSprite->setRotation(110);
    // Upright on the tilted skimmer.
    liftedRoll = skimmerSprite->addSprite("AF_screen5_breadroll_bake_ani3.png", {74, 73});
    liftedRoll->setRotation(-110);
    liftedRoll->setVisible(false);

    servingPlate = addSprite("AF_screen4_plate.png", at(1321, 791));
    servingPlate->setScale(1.2F * scaleFactorMin);
    dropZone = addZone(at(388, 671));

    logTouches(TouchPhase::Ended, "Move");
    logTouches(TouchPhase::Ended, "temploc loc", skimmerSprite);
}

void Apple_Roll_Level5::addPan()
{
    panSprite = addSprite("AF_screen2_pan.png", at(386, 415));
    panOil = panSprite->addSprite("AF_screen5_pan_oil.png", {204, 276});
    panOil->setOpacity(0);
    fryParticle = addParticles(panSprite, "fry_oil.plist", Vec2{234, 385});
    fryParticle->setScale(0.9F);
    fryParticle->setVisible(false);
}

// A glass bottle: the oil in it shows between its back and its front.
void Apple_Roll_Level5::addOilBottle()
{
    oilBottle = addSprite("AF_screen5_oil_bottle_back.png", at(bottleAway));
    bottleOil = oilBottle->addSprite("AF_screen5_oil.png");
    // Turned against the bottle, so that it falls straight down while the bottle is tipped.
    oilStream = oilBottle->addSprite("AF_screen5_oil_ani1.png", {-10, 246}, 14);
    oilStream->setRotation(80);
    oilStream->setVisible(false);
    oilStream->run(forever(
        animate(0.1, {"AF_screen5_oil_ani1.png", "AF_screen5_oil_ani2.png", "AF_screen5_oil_ani3.png"})));
    oilBottle->addSprite("AF_screen5_oil_bottle_frant.png");
}

void Apple_Roll_Level5::enterStage()
{
    switch (stage<Stage>()) {
    case Stage::LightStove:
        expect(stove.knobTap(bob(at(knobHint)), [this] { lightStove(); }));
        return HandIndication();
    case Stage::Oil:
        expect(Drag{.tool = oilBottle,
                    .rest = at(bottleRest),
                    .hint = bob(at(509, 954), 180),
                    .dropHint = bob(at(overPan)),
                    .target = dropZone,
                    .onDrop = [this] { pourOil(); }});
        return oilBottle->run(moveTo(0.7, at(bottleRest)), voice(), arm());
    case Stage::Fry:
        expectPlateRolls();
        dropZone->setPosition(at(388, 504));
        for (int index = 0; index < rollCount; ++index)
            rollSprites[index]->run(moveTo(0.7, at(rollPlatePoints[index])));
        return coatedRollsPlate->run(moveTo(0.7, at(196, 791)), arm());
    case Stage::StoveOff:
        expect(stove.knobTap(bob(at(knobHint)), [this] { switchOff(); }));
        return HandIndication();
    }
}

void Apple_Roll_Level5::lightStove()
{
    stove.light();
    stove.heat([this] { run(wait(0.2), nextStage()); });
}

// The bubbles and the frying sound start a moment after the pan is full, and last until the stove is off.
void Apple_Roll_Level5::pourOil()
{
    pour({.vessel = oilBottle,
          .stream = oilStream,
          .fill = panOil,
          .over = at(528, 623),
          .tilt = -80,
          .rest = at(bottleRest),
          .away = at(bottleAway),
          .whenTipped = call([this] { bottleOil->setPicture("AF_screen5_oil1.png"); }),
          .whenUpright = call([this] { bottleOil->setPicture("AF_screen5_oil.png"); }),
          .afterStream = burstOn(panOil),
          .then = nextStage()});
    fryParticle->run(wait(6.7), show(), loopedSound("fry_donut.mp3"));
}

void Apple_Roll_Level5::expectPlateRolls()
{
    std::vector<Gesture> drags;
    for (int index = 0; index < rollCount; ++index)
        if (!isFried[index])
            drags.emplace_back(plateRollDrag(index));
    expectOneOf(std::move(drags));
}

Drag Apple_Roll_Level5::plateRollDrag(int index)
{
    return fromPlate(*this,
                     {.tool = rollSprites[index],
                      .rest = at(rollPlatePoints[index]),
                      .hint = bob(at(200, 954)),
                      .dropHint = bob(at(overPan)),
                      .target = dropZone,
                      .onPick = [this, index] { currentIndex = index; },
                      .onDrop = [this, index] { fryRoll(index); }},
                     14);
}

Action Apple_Roll_Level5::browned(const char* pictureName) const
{
    return call([roll = currentRoll(), pictureName] { roll->setPicture(pictureName); });
}

void Apple_Roll_Level5::fryRoll(int index)
{
    isFried[index] = true;
    isTurned = false;
    if (++workCount == 1)
        servingPlate->run(wait(2.5), moveTo(0.7, at(553, 791)));
    expect(skimmerDrag(dropZone));
    Sprite* roll = rollSprites[index];
    roll->setPosition(at(fryingPoint));
    roll->run(panBob(at(fryingPoint), onScreen(10, 10)));
    skimmerSprite->run(wait(2.5), browned("AF_screen5_breadroll_bake_ani2.png"), moveTo(0.7, at(skimmerRest)),
                       arm());
}

// The skimmer's head, up and to the left of the finger, must reach the pan and then the plate.
Drag Apple_Roll_Level5::skimmerDrag(Node* target)
{
    return {.tool = skimmerSprite,
            .rest = at(skimmerRest),
            .hint = bob(at(623, 754)),
            .dropHint = bob(at(target == servingZone ? overServingPlate : overPan)),
            .target = target,
            .probe = Vec2{-50 * scaleFactorX, 120 * scaleFactorMin},
            .onMove = [this] { moveSkimmer(); }};
}

void Apple_Roll_Level5::moveSkimmer()
{
    followFinger();
    if (!liftedRoll->isVisible() && dropZone->meets(*dragProbe))
        isTurned ? liftRoll() : turnRoll();
    if (liftedRoll->isVisible() && servingZone->meets(*dragProbe))
        serveRoll();
}

// The roll jumps up, turns over in the air and comes down on its other side, while the skimmer goes.
void Apple_Roll_Level5::turnRoll()
{
    acceptDrop();
    isTurned = true;
    skimmerSprite->setZ(12);
    Sprite* roll = currentRoll();
    roll->stopAllActions();
    roll->run(jumpTo(1, roll->position(), 100, 1), tumbleBy(0.5, 360), moveTo(1, at(fryingPoint)));
    skimmerSprite->run(wait(0.5), moveTo(0.5, at(skimmerAway)), call(this, &Apple_Roll_Level5::fryOtherSide));
}

// While the roll is still coming down, it starts to bob again where it is.
void Apple_Roll_Level5::fryOtherSide()
{
    skimmerSprite->setZ(15);
    currentRoll()->run(panBob(currentRoll()->position(), onScreen(10, 10)));
    skimmerSprite->run(wait(2.5), browned("AF_screen5_breadroll_bake_ani3.png"), moveTo(0.7, at(skimmerRest)),
                       arm());
}

// The golden roll is on the skimmer now; it waits hidden on its place on the plate.
void Apple_Roll_Level5::liftRoll()
{
    Sprite* roll = currentRoll();
    roll->setVisible(false);
    roll->stopAllActions();
    roll->setPosition(at(servingPoints[workCount - 1]));
    roll->setZ(workCount);
    liftedRoll->setVisible(true);
    expect(skimmerDrag(servingZone));
    ArrowMove(bob(at(overServingPlate)));
}

void Apple_Roll_Level5::serveRoll()
{
    Sprite* roll = currentRoll();
    roll->setVisible(true);
    liftedRoll->setVisible(false);
    acceptDrop();
    run(burstOn(roll));
    if (workCount < rollCount)
        expectPlateRolls();
    skimmerSprite->run(wait(0.5), moveTo(0.5, at(skimmerAway)), workCount < rollCount ? arm() : nextStage());
}

// The flame and the read-out stay as they were; only the bubbles and the frying stop.
void Apple_Roll_Level5::switchOff()
{
    stove.turnKnobOff();
    fryParticle->setVisible(false);
    DelaySound(Cue::StopAll);
    run(wait(0.5), shortFlourish());
}

} // namespace game
