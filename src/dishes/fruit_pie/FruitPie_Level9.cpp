/*
 * Takes the tin off the pie after a single tap. The pie and the tin's parts are children of the
 * stand, so their points are the stand's. unmould() starts its runs together, timed against each
 * other: the tin sinks, then slides off with a copy of the stand, while plate and pie come
 * together. The pie's run finishes last and leaves the screen.
 */
#include "dishes/fruit_pie/FruitPie_Level9.h"

#include "dishes/kitchen/PieTop.h"

namespace game {
namespace {

enum class Stage
{
    Unmould = 1,
};

// The values serve as picture numbers, as indexes into tinParts and as the first z order.
enum TinPart
{
    RingBack = 1,
    Base,
    RingFront,
    Shadow,
};

constexpr Vec2 plateAway{-395, 417};
constexpr Vec2 plateSpot{395, 417};
constexpr Vec2 standSpot{391, 453};
constexpr Vec2 pieHint{367, 850};
// In the stand.
constexpr Vec2 pieOnStand{159, 328};
constexpr Vec2 pieOnPlate{158, 217};
constexpr float outOfSight = 1500;
// In the tin.
constexpr Vec2 topOnPie{252, 235};
constexpr int topOverPieces = 37;

} // namespace

FruitPie_Level9::FruitPie_Level9()
    : StepScreen({.interstitial = Interstitial::ChartBoost,
                  .burstIsLifted = true,
                  .next = ScreenManager::onFruitPie_Level10})
{
}

void FruitPie_Level9::addSprites()
{
    piePlate = addSprite("FP_screen9_pie_plate.png", at(plateAway));
    standSprite = addSprite("FP_screen9_pie_remove_stand.png", at(standSpot));
    standCopy = standSprite->addSprite("FP_screen9_pie_remove_stand.png");
    standCopy->setVisible(false);
    for (int part = RingBack; part <= Shadow; ++part)
        tinParts[part] =
            standSprite->addSprite(formatted("FP_screen9_pie_remove%d.png", part), pieOnStand, part);
    addPie();
    // The pie sits in the ring: behind its front, before its back and the shadow under it.
    mouldSprite->setZ(4);
    tinParts[RingFront]->setZ(6);
    tinParts[RingBack]->setZ(-1);

    logTouches(TouchPhase::Ended, "Move");
    logTouches(TouchPhase::Ended, "temploc loc", standSprite);
}

void FruitPie_Level9::addPie()
{
    mouldSprite = standSprite->addSprite("FP_screen6_bake_mold_back.png", pieOnStand);
    mouldFront = mouldSprite->addSprite("FP_screen6_bake_mold_frant.png");
    mouldSprite->addSprite("FP_screen6_mold_fruit_liquid_bake.png");
    fillingPieces = addFilling(mouldSprite, FillingLayout::Mixed);
    bakedTopSprite = mouldSprite->addSprite(pieTopPicture(3), topOnPie, topOverPieces);
}

void FruitPie_Level9::enterStage()
{
    if (stage<Stage>() != Stage::Unmould)
        return;
    expect(Tap{.tool = mouldSprite, .hint = bob(at(pieHint)), .sound = "whoo_came.mp3", .onTap = [this] {
                   unmould();
               }});
    run(arm());
}

// The tin drops away from the pie and leaves with the stand, while the plate comes in under the pie.
void FruitPie_Level9::unmould()
{
    // Moving the stand would carry the pie along, so its own picture is only made transparent and
    // the copy slides instead.
    standSprite->run(wait(2), fadeTo(0, 0));
    standCopy->run(wait(2), show(), moveTo(2, {outOfSight, standCopy->position().y}));
    for (int part = RingBack; part <= Shadow; ++part) {
        // Read once, before the moves. From y 328 a part sinks to 208, then slides off to x 1500
        // while rising to 278.
        const Vec2 place = tinParts[part]->position();
        tinParts[part]->run(moveTo(2, place - Vec2{0, 120}), moveTo(2, {outOfSight, place.y - 50}));
    }
    // Going from 6 to 3 puts the ring's front behind the pie, which is at 4, as it starts to slide
    // sideways.
    tinParts[RingFront]->run(wait(2), call([this] { tinParts[RingFront]->setZ(3); }));
    tinParts[Shadow]->setVisible(false);

    mouldSprite->setPicture("FP_screen6_bake_pie.png");
    mouldFront->setVisible(false);
    piePlate->run(wait(1.8), moveTo(1.5, at(plateSpot)));
    // The same wait and time as the plate, so both arrive at 3.3 s; the pie sinks from y 328 to
    // 217 on the way.
    mouldSprite->run(wait(1.8), moveTo(1.5, pieOnPlate), burstOn(mouldSprite), wait(1.5), leave());
}

} // namespace game
