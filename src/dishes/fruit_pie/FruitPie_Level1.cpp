/*
 * Flour, water, salt and butter are carried to the bowl in turn, and then the spoon stirs them
 * into dough. For the four ingredients enterStage builds a drag with carry, whose drop calls the
 * matching handler; that handler plays the pouring and passes nextStage() along to run afterwards.
 * A single dropZone serves every stage and is moved when the tool or the bowl's place calls for
 * it. The layers that the pours fill in are the same sprites that the dough later replaces, so
 * addBowl ties both halves of the screen together.
 */
#include "dishes/fruit_pie/FruitPie_Level1.h"

#include "dishes/kitchen/Pouring.h"

namespace game {
namespace {

enum class Stage
{
    Flour = 1,
    Water,
    Salt,
    Butter,
    Stir,
};

constexpr Vec2 bowlSpot{215, 489};
constexpr Vec2 overBowl{228, 682}; // where the hand waits while a tool is carried
constexpr Vec2 flourRest{580, 458};
constexpr Vec2 jugRest{609, 492};
constexpr Vec2 shakerRest{584, 475};
constexpr Vec2 plateRest{591, 442};
constexpr Vec2 spoonParking{1239, 693};
constexpr Vec2 spoonRest{471, 593};
constexpr Vec2 spoonAbove{471, 693};
// Measured inside the bowl sprite, so the pats stay in place when the bowl moves.
constexpr std::array<Vec2, ButterTransfer::count> butterSpots = {Vec2{284, 186}, Vec2{97, 169},
                                                                 Vec2{187, 146}, Vec2{181, 251}};

std::vector<std::string> mixPictures()
{
    std::vector<std::string> pictures;
    // The pictures are numbered from 1 to 7, and the list keeps that order.
    for (int number = 1; number <= 7; ++number)
        pictures.push_back(formatted("FP_screen1_bowl_mix_ani%d.png", number));
    return pictures;
}

} // namespace

FruitPie_Level1::FruitPie_Level1()
    : StepScreen({.voice = "FruitPie1.mp3",
                  .voiceLength = 2.45,
                  .pickUpSound = "button.mp3",
                  .next = ScreenManager::onFruitPie_Level2})
{
}

void FruitPie_Level1::addSprites()
{
    // The bowl comes first because the spoon below is given the dough that addBowl makes.
    addBowl();
    addTools();
    // The spoon and the drags share this zone by pointer, so moving it in a later stage reaches
    // them too.
    dropZone = addZone(at(226, 610));
    // Each further second of stirring brings the dough closer to a ball.
    spoon = MixingSpoon(
        addSprite("FP_screen1_mix_spoon.png", at(spoonParking), 4), dropZone,
        Rect{at(347, 475), at(526, 610)}, dough, [this] { doughIsMade(); }, 1);
    logTouches(TouchPhase::Ended, "Move");
    logTouches(TouchPhase::Ended, "temploc loc", bowlBack);
}

// What goes in lies between the bowl and its front rim, and so does the spoon.
void FruitPie_Level1::addBowl()
{
    // The back is on layer 2 and the front on 5, which leaves room for the spoon on 4. The
    // ingredients are children of the back and move with it.
    bowlBack = addSprite("FP_screen1_bowl_back.png", at(bowlSpot), 2);
    flourLayer = bowlBack->addSprite("FP_screen1_bowl_flour.png", {187, 168});
    flourLayer->setOpacity(0);
    dough = StirredMix(bowlBack, {187, 178}, mixPictures());
    // The dough stays as the spoon left it, mirrored or not.
    dough.whenLetGo = StirredMix::Swing::Stopped;
    dough.whenMixed = StirredMix::Swing::Stopped;
    // Until stirring starts, the dough's sprite stands for the wet flour: pourWater uses it as the
    // layer to fill. It therefore has to be visible yet fully transparent here.
    dough.mixSprite->setPicture("FP_screen1_bowl_flour1.png");
    dough.mixSprite->setOpacity(0);
    dough.mixSprite->setVisible(true);
    saltLayer = bowlBack->addSprite("FP_screen1_bowl_salt.png", {193, 181});
    saltLayer->setOpacity(0);
    // The butter must be set up before its pats are added to the ingredients below.
    butter = ButterTransfer(*this, bowlBack, butterSpots, at(1359, 442));
    // At the first turn of the spoon they become one crumbly dough.
    dough.ingredients = {flourLayer, saltLayer};
    // The pats join flour and salt in the list, so they too give way to the dough; a layer left
    // out would stay lying on it.
    dough.ingredients.insert(dough.ingredients.end(), butter.bowlPats.begin(), butter.bowlPats.end());
    bowlFront = addSprite("FP_screen1_bowl_frant.png", at(bowlSpot), 5);
}

void FruitPie_Level1::addTools()
{
    flourBag = addSprite("FP_screen1_flour_shadow.png", at(1348, 458), 7);
    // Turned against the bag, so that the flour falls straight down while the bag is tipped.
    flourPour = addParticles(flourBag, "pourFlour.plist", Vec2{61, 302});
    flourPour->setRotation(60);
    flourPour->setVisible(false);
    flourPour->setGlobalZ(1);

    waterJug = addSprite("FP_screen1_waterjug_back_shadow.png", at(1377, 492), 7);
    // The water is added between the jug's back and front, so it is seen inside the jug and
    // travels with it.
    jugWater = waterJug->addSprite("FP_screen1_waterjug_water.png");
    Sprite* jugFront = waterJug->addSprite("FP_screen1_waterjug_frant.png");
    waterPour = addParticles(jugFront, "waterjug.plist", Vec2{21, 203});
    // The jug is tipped by -60, and 60 - 60 = 0 leaves the stream upright; changing the tilt in
    // pourWater means changing this as well.
    waterPour->setRotation(60);
    waterPour->setVisible(false);

    saltShaker = Shaker(*this, "FP_screen1_salt", at(1352, 475), 1, "sw_salt_d1.plist", 0.9F);
}

void FruitPie_Level1::enterStage()
{
    switch (stage<Stage>()) {
    case Stage::Flour:
        expect(carry(flourBag, at(flourRest), overBowl, &FruitPie_Level1::pourFlour));
        return flourBag->run(moveTo(0.7, at(flourRest)), voice(), arm());
    case Stage::Water:
        expect(carry(waterJug, at(jugRest), overBowl, &FruitPie_Level1::pourWater));
        return waterJug->run(moveTo(0.7, at(jugRest)), arm());
    case Stage::Salt:
        expect(carry(saltShaker.sprite, at(shakerRest), overBowl, &FruitPie_Level1::shakeSalt));
        return saltShaker.sprite->run(moveTo(0.7, at(shakerRest)), arm());
    case Stage::Butter: {
        // A tipped plate needs its own places for both hints, so the drag is adjusted before it is
        // handed over.
        Drag plate = carry(butter.plate, at(plateRest), {228, 786}, &FruitPie_Level1::tipButter);
        plate.hint = bob(at(575, 581));
        expect(std::move(plate));
        // For the plate the zone moves up from (226, 610) to (206, 698); the drag already points
        // to it, so the order of these two steps does not matter.
        dropZone->setPosition(at(206, 698));
        return butter.plate->run(moveTo(0.7, at(plateRest)), arm());
    }
    case Stage::Stir:
        return expectStirring();
    }
}

// What the finger carries to the bowl. It is tipped in as soon as it touches the bowl.
Drag FruitPie_Level1::carry(Sprite* tool, Vec2 rest, Vec2 dropHint, void (FruitPie_Level1::*onDrop)())
{
    // The drop happens long after this function has returned, so the member pointer is captured by
    // value. The target is the shared zone itself, at whatever place it has by then.
    return {.tool = tool,
            .rest = rest,
            .hint = bob(at(575, 668)),
            .dropHint = bob(at(dropHint)),
            .target = dropZone,
            .onDrop = [this, onDrop] { (this->*onDrop)(); }};
}

void FruitPie_Level1::pourFlour()
{
    // The stream, the flour layer and the bag are timed by one call; the burst follows the stream,
    // and the stage changes last.
    pour({.vessel = flourBag,
          .stream = flourPour,
          .fill = flourLayer,
          .over = at(467, 676),
          .tilt = -60,
          .rest = at(flourRest),
          .away = at(1380, 458),
          .fillDelay = 0.5,
          .sound = Cue::Powder,
          .afterStream = burstOn(bowlFront),
          .atRest = restingPicture(),
          .then = nextStage()});
}

void FruitPie_Level1::pourWater()
{
    // Stream and fill both wait 1.2 seconds, so the flour turns wet as the water starts to run.
    // The water in the jug has one picture for the tipped jug and another for the upright one,
    // swapped at each turn.
    pour({.vessel = waterJug,
          .stream = waterPour,
          .fill = dough.mixSprite,
          .over = at(376, 746),
          .tilt = -60,
          .rest = at(jugRest),
          .away = at(1377, 492),
          .tipped = 5.7,
          .streamDelay = 1.2,
          .fillDelay = 1.2,
          .pauseAtRest = 0,
          .whenTipped = call([this] { jugWater->setPicture("FP_screen1_waterjug_water_1.png"); }),
          .whenUpright = call([this] { jugWater->setPicture("FP_screen1_waterjug_water.png"); }),
          .afterFill = sequence(wait(0.2), burstOn(bowlFront)),
          .atRest = restingPicture(),
          .then = nextStage()});
}

void FruitPie_Level1::shakeSalt()
{
    // The last position is the one the shaker started from, so it leaves the table by the way it
    // came.
    saltShaker.shake(at(361, 726), at(shakerRest), at(1352, 475), saltLayer, burstOn(bowlFront), nextStage());
}

void FruitPie_Level1::tipButter()
{
    butter.tip(at(414, 682), at(plateRest), at(1359, 442), burstOn(bowlFront), nextStage());
}

// The bowl comes to the middle of the table, and the spoon goes into it.
void FruitPie_Level1::expectStirring()
{
    // The zone goes along with the bowl, which moves from (215, 489) to (384, 440); left behind,
    // it would no longer match the place where the spoon stirs.
    dropZone->setPosition(at(377, 500));
    expect(spoon.drag(*this, at(spoonRest), bob(at(441, 651))));
    // Back and front are separate sprites and must make the same jump, or the bowl would come
    // apart.
    for (Sprite* bowlPart : {bowlBack, bowlFront})
        bowlPart->run(jumpTo(1, at(384, 440), 100, 1));
    // The 1 second wait is the length of the bowl's jump, so the spoon comes down into a bowl at
    // rest.
    spoon.sprite->run(wait(1), moveTo(0.7, at(spoonAbove)), moveTo(0.5, at(spoonRest)), arm());
}

void FruitPie_Level1::doughIsMade()
{
    // Called by the spoon when the stirring is complete. It is put down first, then lifted
    // straight up before it slides aside, the reverse of its way in, and the flourish closes the
    // screen.
    spoon.putDown(*this);
    spoon.sprite->run(wait(0.2), burstOn(bowlFront), wait(0.2), moveTo(0.5, at(spoonAbove)),
                      moveTo(0.5, at(spoonParking)), shortFlourish());
}

} // namespace game
