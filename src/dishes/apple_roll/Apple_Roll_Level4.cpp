#include "dishes/apple_roll/Apple_Roll_Level4.h"

#include "dishes/kitchen/FromPlate.h"
#include "dishes/kitchen/Pouring.h"

namespace game {
namespace {

enum class Stage
{
    Milk = 1,
    Eggs,
    Stir,
    Rolls,
};

constexpr Vec2 bowlSpot{215, 489};
constexpr Vec2 overBowl{228, 682}; // where the hand shows a held thing its way
constexpr Vec2 bottleRest{580, 458};
constexpr Vec2 spoonRest{294, 642};
constexpr Vec2 spoonOnTable{294, 747};
constexpr Vec2 plateSpot{576, 401};
constexpr Vec2 plateWithRolls{576, 330};
constexpr Vec2 plateAway{1344, 401};
constexpr Vec2 servingSpot{584, 565};
constexpr Vec2 servingAway{1352, 565};
constexpr Vec2 overBowlRim{213, 526}; // a coated roll, lifted out of the wash
constexpr float offRight = 768;

constexpr Vec2 eggPlatePoints[] = {{532, 450}, {612, 415}};
// In the bowl, where each cracked egg settles.
constexpr Vec2 bowlEggPoints[] = {{132, 259}, {225, 247}};
constexpr Vec2 rollPlatePoints[] = {{566, 382}, {604, 342}, {570, 310}};
constexpr Vec2 servingPoints[] = {{574, 620}, {597, 580}, {580, 552}};

// In the bowl: the dipped roll lies in the wash, and is turned in it to and fro.
constexpr Vec2 dipSpot{184, 183};
constexpr Vec2 turnsInWash[] = {{164, 183}, {204, 183}, {164, 183}, {204, 183}, dipSpot};
constexpr Vec2 washSpot{181, 176};

// The spoon follows the finger only over the bowl.
constexpr Vec2 stirFrom{176, 539};
constexpr Vec2 stirTo{383, 678};

} // namespace

Apple_Roll_Level4::Apple_Roll_Level4()
    : StepScreen({.interstitial = Interstitial::ChartBoost,
                  .voice = "Apple_Roll5.mp3",
                  .voiceLength = 2.14,
                  .pickUpSound = "button.mp3",
                  .next = ScreenManager::onApple_Roll_Level5})
{
}

void Apple_Roll_Level4::addSprites()
{
    servingZone = addZone(at(570, 632), "detectSpr_img.png");
    addBowl();

    milkBottle = addSprite("BP_screen1_milk_shadow.png", at(1348, 458), 7);
    // Turned against the bottle, so that it falls straight down while the bottle is tipped.
    milkStream = addParticles(milkBottle, "milk (2).plist", Vec2{2, 197});
    milkStream->setRotation(60);
    milkStream->setGlobalZ(1);
    milkStream->setVisible(false);

    trayPlate = addSprite("FP_screen1_butter_plate.png", at(plateAway));
    trayPlate->setScale(1.2F * scaleFactorMin);
    for (int index = 0; index < eggCount; ++index)
        plateEggs[index] = addSprite("AF_screen4_egg_plate.png",
                                     at(eggPlatePoints[index]) + onScreen(offRight, 0), index + 9);
    for (int index = 0; index < rollCount; ++index) {
        plateRolls[index] = addSprite("AF_screen4_plate_breadroll.png",
                                      at(rollPlatePoints[index]) + onScreen(offRight, 0), index + 2);
        coatedRolls[index] = addSprite("AF_screen4_egg_breadroll.png", at(overBowlRim), 13);
        coatedRolls[index]->setVisible(false);
    }

    Sprite* spoonSprite = addSprite("FP_screen1_mix_spoon.png", at(1062, 747), 4);

    servingPlate = addSprite("AF_screen4_plate.png", at(servingAway), 10);
    servingPlate->setScale(1.1F * scaleFactorMin);
    dropZone = addZone(at(226, 610));
    spoon =
        MixingSpoon(spoonSprite, dropZone, Rect{at(stirFrom), at(stirTo)}, mix, [this] { washIsMixed(); });

    logTouches(TouchPhase::Ended, "Move");
    logTouches(TouchPhase::Ended, "temploc loc", bowlBack);
}

// Whatever goes into the bowl lies on its back, under its front rim.
void Apple_Roll_Level4::addBowl()
{
    bowlBack = addSprite("FP_screen1_bowl_back.png", at(bowlSpot), 2);
    bowlFront = addSprite("FP_screen1_bowl_frant.png", at(bowlSpot), 5);
    bowlMilk = bowlBack->addSprite("AF_screen4_bowl_milk.png", {182, 146});
    bowlMilk->setOpacity(0);
    for (Sprite*& egg : bowlEggs) {
        egg = bowlBack->addSprite("AF_screen4_egg_ani2.png", bowlEggPoints[1]);
        egg->setVisible(false);
    }
    mix = StirredMix(bowlBack, washSpot,
                     {"AF_screen4_bowl_ani1.png", "AF_screen4_bowl_ani2.png", "AF_screen4_bowl_ani3.png",
                      "AF_screen4_bowl_ani4.png"});
    // Let go, the wash stays as the spoon left it; done, it lies straight.
    mix.whenLetGo = StirredMix::Swing::Stopped;
    mix.ingredients = {bowlMilk};
    mix.ingredients.insert(mix.ingredients.end(), bowlEggs.begin(), bowlEggs.end());
    dippedRoll = bowlBack->addSprite("AF_screen4_plate_breadroll.png", dipSpot);
    dippedRoll->setVisible(false);
    rollCoating = dippedRoll->addSprite("AF_screen4_egg_breadroll.png");
    rollCoating->setOpacity(0);
    batterDent = bowlBack->addSprite("AF_screen4_bowl_bread_deep.png", washSpot);
    batterDent->setVisible(false);
}

void Apple_Roll_Level4::enterStage()
{
    switch (stage<Stage>()) {
    case Stage::Milk:
        expect(Drag{.tool = milkBottle,
                    .rest = at(bottleRest),
                    .hint = bob(at(575, 668)),
                    .dropHint = bob(at(overBowl)),
                    .target = dropZone,
                    .onDrop = [this] { pourMilk(); }});
        return milkBottle->run(moveTo(0.7, at(bottleRest)), voice(), arm());
    case Stage::Eggs:
        expectOneOf({eggDrag(0), eggDrag(1)});
        for (int index = 0; index < eggCount; ++index)
            plateEggs[index]->run(moveTo(0.7, at(eggPlatePoints[index])));
        return trayPlate->run(moveTo(0.7, at(plateSpot)), arm());
    case Stage::Stir: {
        // Let go, the wash stays as far mixed as it is, and the next stir goes on from there.
        Drag stir = spoon.drag(*this, at(spoonRest), bob(at(233, 688)));
        stir.dropHint = bob(at(overBowl));
        expect(std::move(stir));
        dropZone->setPosition(at(212, 528));
        trayPlate->run(moveTo(0.5, at(plateAway)));
        return spoon.sprite->run(wait(0.5), moveTo(0.7, at(spoonOnTable)), moveTo(0.5, at(spoonRest)), arm());
    }
    case Stage::Rolls:
        expectPlateRolls();
        for (int index = 0; index < rollCount; ++index)
            plateRolls[index]->run(moveTo(0.7, at(rollPlatePoints[index])));
        return trayPlate->run(moveTo(0.7, at(plateWithRolls)), sound("Apple_Roll6.mp3"), wait(1.75), arm());
    }
}

void Apple_Roll_Level4::pourMilk()
{
    pour({.vessel = milkBottle,
          .stream = milkStream,
          .fill = bowlMilk,
          .over = at(322, 684),
          .tilt = -60,
          .rest = at(bottleRest),
          .away = at(1380, 458),
          .fillDelay = 0.5,
          .afterStream = burstOn(bowlFront),
          .atRest = restingPicture(),
          .then = nextStage()});
}

Drag Apple_Roll_Level4::eggDrag(int index)
{
    return fromPlate(*this,
                     {.tool = plateEggs[index],
                      .rest = at(eggPlatePoints[index]),
                      .hint = bob(at(576, 584)),
                      .dropHint = bob(at(overBowl)),
                      .target = dropZone,
                      .onDrop = [this, index] { crackEgg(index); }},
                     12);
}

// The egg is knocked on the rim and its shell goes away, while what was in it slips into the bowl.
void Apple_Roll_Level4::crackEgg(int index)
{
    const bool isFirst = ++workCount == 1;
    if (isFirst)
        expect(eggDrag(1 - index));
    const Vec2 rim = at(391, 598);
    plateEggs[index]->run(moveTo(0.5, rim), jumpTo(1, rim, 20, 1), picture("AF_screen4_egg_ani0.png"),
                          moveTo(1, at(241, 693)), sound("crack_egg.mp3"), hide());
    bowlEggs[index]->run(
        wait(2.5), show(),
        animate(0.2, {"AF_screen4_egg_ani2.png", "AF_screen4_egg_ani3.png", "AF_screen4_egg_ani4.png"}),
        place(bowlEggPoints[index]), isFirst ? arm() : sequence(burstOn(bowlFront), nextStage()));
}

void Apple_Roll_Level4::washIsMixed()
{
    spoon.putDown(*this);
    spoon.sprite->run(wait(0.2), burstOn(bowlFront), wait(0.2), moveTo(0.5, at(spoonOnTable)),
                      moveTo(0.5, at(1062, 747)), nextStage());
}

// A touch where two rolls overlap takes the first of them, the one beneath.
void Apple_Roll_Level4::expectPlateRolls()
{
    expectOneOf(inTurn(plateRolls, [this](int index) { return plateRollDrag(index); }));
}

Drag Apple_Roll_Level4::plateRollDrag(int index)
{
    return fromPlate(*this,
                     {.tool = plateRolls[index],
                      .rest = at(rollPlatePoints[index]),
                      .hint = bob(at(572, 474)),
                      .dropHint = bob(at(overBowl)),
                      .target = dropZone,
                      .onDrop = [this, index] { dipRoll(index); }},
                     14);
}

// The roll goes into the wash, coated at once, and is turned in it before it can be taken out.
void Apple_Roll_Level4::dipRoll(int index)
{
    if (++workCount == 1)
        servingPlate->run(moveTo(0.5, at(servingSpot)));
    expect(coatedRollDrag());
    plateRolls[index]->setVisible(false);
    dippedRoll->setVisible(true);
    batterDent->setVisible(true);
    addParticles(dippedRoll, "biting_1.plist", {}, -1)->setGlobalZ(1);
    rollCoating->setOpacity(255);
    std::vector<Action> turns{wait(1)};
    for (const Vec2 point : turnsInWash)
        turns.push_back(moveTo(0.5, point));
    turns.push_back(arm());
    dippedRoll->run(sequence(std::move(turns)));
}

// A touch on the roll in the bowl lifts out its coated self, and the finger carries that.
Drag Apple_Roll_Level4::coatedRollDrag()
{
    return {.tool = dippedRoll,
            .hint = bob(at(211, 632)),
            .dropHint = bob(at(564, 706)),
            .target = servingZone,
            .onPick =
                [this] {
                    dippedRoll->setVisible(false);
                    coatedRoll()->setVisible(true);
                },
            .onMove =
                [this] {
                    coatedRoll()->setPosition(touchPoint);
                    if (coatedRoll()->meets(*servingZone)) {
                        acceptDrop();
                        serveRoll();
                    }
                },
            .onRelease =
                [this] {
                    lockAfterMiss();
                    coatedRoll()->run(moveTo(0.5, at(overBowlRim)), hide(), arm());
                    dippedRoll->run(wait(0.5), show());
                }};
}

void Apple_Roll_Level4::serveRoll()
{
    Sprite* roll = coatedRoll();
    rollCoating->setOpacity(0);
    roll->setPosition(at(servingPoints[workCount - 1]));
    if (workCount < rollCount) {
        expectPlateRolls();
        return run(burstOn(roll), arm());
    }

    // The plate leaves with all three rolls.
    servingPlate->run(burstOn(roll), wait(0.5), moveTo(0.5, at(servingAway)), shortFlourish());
    for (int index = 0; index < rollCount; ++index)
        coatedRolls[index]->run(wait(0.5), moveTo(0.5, at(servingPoints[index]) + onScreen(offRight, 0)));
}

} // namespace game
