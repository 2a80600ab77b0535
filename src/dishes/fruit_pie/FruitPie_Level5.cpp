#include "dishes/fruit_pie/FruitPie_Level5.h"

#include "dishes/kitchen/Pouring.h"
#include "engine/core/Random.h"

#include <utility>

namespace game {
namespace {

enum class Stage
{
    FirstPlate = 1,
    SecondPlate,
    ThirdPlate,
    Flour,
    Sugar,
    Cinnamon,
    Zest,
    LemonJuice,
    Stir,
};

using Spots = std::array<Vec2, FruitPie_Level5::pieceCount>;

// Design points on the table.
constexpr Vec2 bowlSpot{397, 428};
constexpr Vec2 plateRest{610, 773};
constexpr Vec2 plateHint{593, 948};
constexpr std::array<Vec2, fruitSlotCount> plateDropPoints = {Vec2{307, 585}, {434, 672}, {329, 795}};
constexpr Vec2 overBowl{392, 695}; // where the bag, the bowl, the shaker and the bottle are tipped out
constexpr Vec2 overBowlHint{372, 783};
constexpr Vec2 flourRest{667, 762};
constexpr Vec2 sugarRest{625, 741};
constexpr Vec2 shakerRest{662, 735};
constexpr Vec2 graterSpot{333, 607};
constexpr Vec2 lemonRest{662, 724};
constexpr Vec2 bottleRest{673, 726};
constexpr Vec2 spoonRest{384, 848};
constexpr std::array<Vec2, 2> rubHints = {Vec2{211, 654}, {329, 574}};

// In the pictures.
constexpr Vec2 plateLip{117, -25}; // where a piece drops off the plate into the bowl
constexpr Vec2 graterTop{82, 183}; // where the lemon lies on the grater
constexpr float graterBottom = 77; // of the rubbing, with graterTop.y
constexpr std::array<Vec2, 2> zestSpots = {Vec2{239, 374}, {355, 278}};
constexpr Spots plateSpots = {
    Vec2{71, 68}, {109, 73}, {87, 107}, {112, 104}, {60, 101}, {77, 130},
    {113, 128},   {90, 51},  {48, 79},  {120, 76},  {67, 56},  {95, 95},
};
// Where each fruit's pieces come in at the bowl's edge, below the plate's lip, and where they land.
constexpr std::array<Vec2, fruitSlotCount> bowlStarts = {Vec2{240, 356}, {374, 442}, {250, 559}};
constexpr Spots bowlSpots1 = {
    Vec2{239, 309}, {248, 273}, {207, 292}, {269, 302}, {234, 246}, {216, 337},
    {270, 337},     {286, 250}, {308, 281}, {243, 303}, {270, 229}, {281, 275},
};
constexpr Spots bowlSpots2 = {
    Vec2{415, 374}, {419, 343}, {371, 351}, {400, 311}, {368, 316}, {440, 316},
    {344, 345},     {399, 278}, {410, 315}, {380, 385}, {443, 356}, {364, 281},
};
constexpr Spots bowlSpots3 = {
    Vec2{280, 436}, {305, 448}, {265, 413}, {308, 408}, {255, 466}, {239, 422},
    {286, 486},     {219, 454}, {266, 403}, {341, 440}, {276, 452}, {325, 473},
};
constexpr std::array bowlSpots = {bowlSpots1, bowlSpots2, bowlSpots3};
// In the mixing layer the fruits spread over the whole bowl.
constexpr Spots mixSpots1 = {
    Vec2{96, 292}, {177, 212}, {171, 94},  {297, 179}, {80, 152}, {211, 317},
    {294, 73},     {99, 55},   {248, 302}, {228, 157}, {31, 210}, {214, 34},
};
constexpr Spots mixSpots2 = {
    Vec2{76, 243}, {141, 173}, {259, 233}, {152, 314}, {235, 95},  {53, 101},
    {341, 173},    {204, 190}, {138, 41},  {248, 38},  {314, 122}, {162, 249},
};
constexpr Spots mixSpots3 = {
    Vec2{123, 238}, {121, 122}, {246, 208}, {200, 107}, {167, 338}, {41, 158},
    {316, 253},     {296, 100}, {152, 43},  {210, 268}, {48, 261},  {178, 185},
};
constexpr std::array mixSpots = {mixSpots1, mixSpots2, mixSpots3};
// The same for a piece wherever it lies.
constexpr std::array<float, FruitPie_Level5::pieceCount> pieceRotations = {-20, 30,  -40, 35, -25, 70,
                                                                           -30, -20, 50,  40, 20,  -35};

// The first six pieces of a fruit are of its first kind, the others of its second.
int kindOf(int piece)
{
    return piece < FruitPie_Level5::pieceCount / 2 ? 1 : 2;
}

} // namespace

FruitPie_Level5::FruitPie_Level5()
    : StepScreen({.interstitial = Interstitial::Admob,
                  .table = stretchedTopTable,
                  .tableOffset = 428,
                  .voice = "FruitPie5.mp3",
                  .voiceLength = 3.05,
                  .pickUpSound = "button.mp3",
                  .burstIsLifted = true,
                  .next = ScreenManager::onFruitPie_Level6})
{
}

void FruitPie_Level5::addSprites()
{
    detectArea = addZone(onTable(394, 441), "FP_screen5_bowl_back.png",
                         Vec2{0.8F * scaleFactorMin, 0.8F * scaleFactorMin});
    addBowl();
    addTools();
    addFruitPieces();
    dropZone = addZone(onTable(plateDropPoints[0]));
    logTouches(TouchPhase::Ended, "Move");
    logTouches(TouchPhase::Ended, "temploc loc", grater);
    logTouches(TouchPhase::Ended, "temploc1 loc", bowlSprite);
}

// Seen from above. What goes in lies in layers over the fruit, and turns with the spoon.
void FruitPie_Level5::addBowl()
{
    bowlSprite = addSprite("FP_screen5_bowl.png", onTable(bowlSpot));
    mixLayer = bowlSprite->addSprite("FP_screen5_bowl_back.png", {299, 344});
    mixLayer->setVisible(false);
    flourLayer = bowlSprite->addSprite("FP_screen5_bowl_flour.png", {310, 340}, 14);
    sugarLayer = bowlSprite->addSprite("FP_screen5_bowl_sugar.png", {309, 330}, 14);
    cinnamonLayer = bowlSprite->addSprite("FP_screen5_bowl_cinnamon.png", {258, 328}, 14);
    for (std::size_t patch = 0; patch < zestPatches.size(); ++patch) {
        zestPatches[patch] = bowlSprite->addSprite("FP_screen5_bowl_lemon_zest.png", zestSpots[patch], 14);
        zestPatches[patch]->setScale(0.7F);
    }
    juiceHolder = bowlSprite->addSprite("FP_screen5_bowl_back.png", {299, 344}, 14);
    juiceLayer = juiceHolder->addSprite("FP_screen5_bowl_lemon_juice1.png", {242, 149}, 14);
    for (Sprite* layer : {mixLayer, flourLayer, sugarLayer, cinnamonLayer, zestPatches[0], zestPatches[1],
                          juiceHolder, juiceLayer})
        layer->setOpacity(0);
}

// Each waits off the right edge.
void FruitPie_Level5::addTools()
{
    flourBag = addSprite("FP_screen1_flour_shadow.png", onScreen(1435, 762), 7);
    flourBag->setScale(0.8F * scaleFactorMin);
    // Turned against the bag, so that the flour falls straight down while the bag is tipped.
    flourParticle = addParticles(flourBag, "pourFlour.plist", Vec2{61, 302});
    flourParticle->setRotation(60);
    flourParticle->setVisible(false);
    flourParticle->setGlobalZ(1);

    sugarBowl = addSprite("FP_screen5_sugar_bowl_back.png", {798 * scaleFactorX + 625, 741 * scaleFactorY});
    sugarBowl->setScale(0.9F * scaleFactorMin);
    sugarFill = sugarBowl->addSprite("FP_screen5_sugar.png");
    Sprite* sugarBowlFront = sugarBowl->addSprite("FP_screen5_sugar_bowl_frant.png");
    sugarParticle = addParticles(sugarBowlFront, "pourFlour.plist", Vec2{20, 141});
    sugarParticle->setScale(0.8F);
    sugarParticle->setRotation(50);
    sugarParticle->setVisible(false);
    sugarParticle->setGlobalZ(1);

    cinnamonShaker = addCinnamonShaker(*this, onScreen(1430, 735));

    grater = addSprite("FP_screen5_lemon_greater.png", onScreen(1101, 607), 7);
    graterLemon = grater->addSprite("FP_screen5_lemon.png", graterTop);
    graterLemon->setScale(0.8F);
    graterLemon->setVisible(false);
    zestParticle = addParticles(grater, "cheese.plist", Vec2{76, 107}, -1);
    zestParticle->setScale({0.5F, 0.7F});
    zestParticle->setVisible(false);
    lemon = addSprite("FP_screen5_lemon.png", onScreen(1430, 724), 7);

    juiceBottle = addLemonBottle(*this, onScreen(1441, 726));

    mixSpoon = addSprite("FP_screen5_mix_spoon.png", onScreen(1152, 848), 7);
    fruitPlate = addSprite("FP_screen5_fruit_plate_shadow.png", onScreen(1378, 773));
    fruitPlate->setScale(1.1F * scaleFactorMin);
}

// Each fruit is on its plate, in the bowl and in the mix at once: its plate shows one after another,
// and the others only as it gets there. Of equal places, the later fruit lies on top.
void FruitPie_Level5::addFruitPieces()
{
    for (int piece = 0; piece < pieceCount; ++piece)
        for (int slot = 1; slot <= fruitSlotCount; ++slot) {
            const std::optional<Fruit> fruit = fruitInSlot(slot);
            if (!fruit)
                continue;
            const std::string picture = piecePicture(*fruit, kindOf(piece));
            const int fruitIndex = slot - 1;
            const auto add = [&](Sprite* holder, Vec2 spot) {
                Sprite* sprite = holder->addSprite(picture, spot, piece + 1);
                sprite->setRotation(pieceRotations[piece]);
                return sprite;
            };
            bowlPieces[fruitIndex][piece] = add(bowlSprite, bowlStarts[fruitIndex]);
            bowlPieces[fruitIndex][piece]->setVisible(false);
            mixPieces[fruitIndex][piece] = add(mixLayer, mixSpots[fruitIndex][piece]);
            platePieces[fruitIndex][piece] = add(fruitPlate, plateSpots[piece]);
            platePieces[fruitIndex][piece]->setVisible(fruitIndex == 0);
        }
}

void FruitPie_Level5::enterStage()
{
    switch (stage<Stage>()) {
    case Stage::FirstPlate:
    case Stage::SecondPlate:
    case Stage::ThirdPlate:
        return bringPlate(toolStage);
    case Stage::Flour:
        dropZone->setPosition(onTable(overBowl));
        expect(carry(flourBag, flourRest, bob(onTable(623, 959), 180), overBowlHint,
                     &FruitPie_Level5::pourFlour));
        return flourBag->run(moveTo(0.7, onTable(flourRest)), arm());
    case Stage::Sugar: {
        Drag bowl =
            carry(sugarBowl, sugarRest, bob(onTable(601, 906)), overBowlHint, &FruitPie_Level5::pourSugar);
        bowl.heldPicture = "FP_screen5_sugar_bowl_back_1.png";
        expect(std::move(bowl));
        return sugarBowl->run(moveTo(0.7, onTable(sugarRest)), arm());
    }
    case Stage::Cinnamon:
        expect(carry(cinnamonShaker.sprite, shakerRest, bob(onTable(630, 913), 180), overBowlHint,
                     &FruitPie_Level5::shakeCinnamon));
        return cinnamonShaker.sprite->run(moveTo(0.7, onTable(shakerRest)), arm());
    case Stage::Zest:
        return bringGrater();
    case Stage::LemonJuice:
        dropZone->setPosition(onTable(overBowl));
        expect(carry(juiceBottle.sprite, bottleRest, bob(onTable(662, 878), 180), overBowlHint,
                     &FruitPie_Level5::pourJuice));
        return juiceBottle.sprite->run(moveTo(0.7, onTable(bottleRest)), arm());
    case Stage::Stir:
        return expectStirring();
    }
}

// What the finger carries to the bowl. It is tipped out as soon as it touches the place of the stage.
Drag FruitPie_Level5::carry(Sprite* tool, Vec2 rest, Hint hint, Vec2 dropHint,
                            void (FruitPie_Level5::*onDrop)())
{
    return {.tool = tool,
            .rest = onTable(rest),
            .hint = hint,
            .dropHint = bob(onTable(dropHint)),
            .target = dropZone,
            .onDrop = [this, onDrop] { (this->*onDrop)(); }};
}

// One plate serves all three fruits, each tipped out at its own place over the bowl. A slot without a
// fruit has no plate to bring.
void FruitPie_Level5::bringPlate(int fruit)
{
    if (!fruitInSlot(fruit))
        return ToolEntry();
    progressIndex = pieceCount;
    const Vec2 dropPoint = plateDropPoints[fruit - 1];
    dropZone->setPosition(onTable(dropPoint));
    for (Sprite* piece : platePieces[fruit - 1])
        piece->setVisible(true);
    expect(carry(fruitPlate, plateRest, bob(onTable(plateHint)), dropPoint, &FruitPie_Level5::dropPlate));
    const Action arrival = moveTo(0.7, onTable(plateRest));
    if (std::exchange(hasSpoken, true))
        return fruitPlate->run(arrival, arm());
    fruitPlate->run(arrival, voice(), arm());
}

void FruitPie_Level5::dropPlate()
{
    plateFruit = toolStage;
    fruitPlate->setPosition(onTable(plateDropPoints[plateFruit - 1]));
    transfer = schedule(0.4, [this] { PalteAction(); });
}

// One piece at a time drops off the plate's lip and lands in the bowl, from the top of the plate down.
void FruitPie_Level5::PalteAction()
{
    const int fruit = plateFruit - 1;
    if (workCount < pieceCount) {
        ++workCount;
        platePieces[fruit][progressIndex - 1]->run(moveTo(0.4, plateLip), hide(), sound(Cue::Whoosh));
        Sprite* landing = bowlPieces[fruit][workCount - 1];
        landing->run(wait(0.4), show(), moveTo(0.4, bowlSpots[fruit][workCount - 1]));
        --progressIndex;
        return;
    }
    unschedule(transfer);
    // On the last piece, still on its way.
    run(burstOn(bowlPieces[fruit].back()));
    fruitPlate->run(moveTo(0.5, onTable(plateRest)), restingPicture(), wait(0.3),
                    moveTo(0.5, onTable(1378, 773)), nextStage());
}

void FruitPie_Level5::pourFlour()
{
    pour({.vessel = flourBag,
          .stream = flourParticle,
          .fill = flourLayer,
          .over = onTable(572, 613),
          .tilt = -60,
          .rest = onTable(flourRest),
          .away = onTable(1435, 762),
          .sound = Cue::Powder,
          .afterStream = burstOn(bowlSprite),
          .atRest = restingPicture(),
          .then = nextStage()});
}

// The heap in the sugar bowl shrinks while it pours.
void FruitPie_Level5::pourSugar()
{
    pour({.vessel = sugarBowl,
          .stream = sugarParticle,
          .fill = sugarLayer,
          .over = onScreen(549, 637),
          .tilt = -50,
          .rest = onScreen(sugarRest),
          .away = at(1393, 741),
          .sound = Cue::Powder,
          .afterStream = burstOn(bowlSprite),
          .atRest = restingPicture(),
          .then = nextStage()});
    sugarFill->run(wait(0.6), fadeTo(7, 0));
}

void FruitPie_Level5::shakeCinnamon()
{
    cinnamonShaker.shake(onTable(544, 659), onTable(shakerRest), at(1430, 735), cinnamonLayer,
                         burstOn(bowlSprite), nextStage());
}

// The grater comes to the bowl, and the lemon after it.
void FruitPie_Level5::bringGrater()
{
    dropZone->setPosition(onTable(332, 619));
    Drag toGrater =
        carry(lemon, lemonRest, bob(onTable(649, 876)), {335, 805}, &FruitPie_Level5::lemonOnGrater);
    toGrater.heldPicture = "FP_screen5_lemon.png";
    expect(std::move(toGrater));
    grater->run(moveTo(0.7, onTable(graterSpot)));
    lemon->run(wait(0.5), moveTo(0.7, onTable(lemonRest)), arm());
}

void FruitPie_Level5::lemonOnGrater()
{
    lemon->setVisible(false);
    graterLemon->setVisible(true);
    workCount = 1;
    expectRub(rubHints[0]);
    graterLemon->run(wait(0.5), arm());
}

// Up and down on the grater, each zest patch in the bowl a little fuller. Once started, the rub goes on
// wherever the finger moves; let go, the lemon stays where it is.
void FruitPie_Level5::expectRub(Vec2 hint)
{
    expect(Drag{.tool = graterLemon,
                .rest = graterTop,
                .hint = {.point = onTable(hint), .rotation = 150, .motion = HandMotion::RubStroke},
                .target = grater,
                .heldPicture = "FP_screen5_lemon.png",
                .sound = "",
                .onMove = [this] { rub(); },
                .onRelease =
                    [this] {
                        lockAfterMiss();
                        graterLemon->run(wait(0.5), arm());
                    }});
}

void FruitPie_Level5::rub()
{
    const float y = grater->toLocal(touchPoint).y;
    if (y > graterBottom && y < graterTop.y)
        graterLemon->setPosition({graterTop.x, y});
    Sprite* patch = zestPatches[workCount - 1];
    if (patch->opacity() < 250 && rubStep.pass())
        patch->setOpacity(patch->opacity() + 10);
    if (scrubSound.pass()) {
        DelaySound(Cue::Scrubbing);
        zestParticle->run(show(), wait(0.76), hide());
    }
    hintHand->setVisible(false);
    if (patch->opacity() >= 250)
        zestPatchDone();
}

// After the first patch the grater moves on over the bowl for the second; after that it leaves.
void FruitPie_Level5::zestPatchDone()
{
    acceptDrop();
    graterLemon->setPosition(graterTop);
    DelaySound(Cue::StopAll);
    zestParticle->setVisible(false);
    if (workCount == 1) {
        workCount = 2;
        expectRub(rubHints[1]);
        return grater->run(burstOn(grater), moveTo(1, onTable(443, 528)), arm());
    }
    grater->run(burstOn(grater), moveTo(0.5, onTable(1211, 528)), nextStage());
}

void FruitPie_Level5::pourJuice()
{
    pour({.vessel = juiceBottle.sprite,
          .stream = juiceBottle.stream,
          .fill = juiceLayer,
          .over = onTable(537, 655),
          .tilt = -110,
          .rest = onTable(bottleRest),
          .away = onTable(1441, 726),
          .afterStream = burstOn(bowlSprite),
          .atRest = restingPicture(),
          .then = nextStage()});
}

// First the dustings, the zest and the juice are stirred in, and then the fruit takes on its coat.
void FruitPie_Level5::expectStirring()
{
    progressIndex = 0;
    stirring = Stirring(mixSpoon, detectArea, {.sound = 0.76, .tick = 0.4});
    stirring.stirringSound = Cue::Scrubbing;
    stirring.onStir = [this] { stir(); };
    stirring.onTick = [this] { mixTick(); };
    expect(Drag{.tool = mixSpoon,
                .rest = onTable(spoonRest),
                .hint = bob(onTable(349, 926), 180),
                .target = detectArea,
                .heldPicture = "FP_screen5_mix_spoon.png",
                .onMove = [this] { stirring.move(*this); }});
    mixSpoon->run(moveTo(0.7, onTable(spoonRest)), arm());
}

// Everything turns round with the spoon, each fruit at its own speed, and now and then one piece of
// each comes up over the others.
void FruitPie_Level5::stir()
{
    if (!std::exchange(isMixShown, true))
        MixAction();
    for (Sprite* layer : {mixLayer, juiceHolder, flourLayer, sugarLayer, cinnamonLayer, zestPatches[0],
                          zestPatches[1], juiceLayer})
        layer->setRotation(layer->rotation() + 5);
    for (int fruit = 0; fruit < fruitSlotCount; ++fruit)
        for (Sprite* piece : mixPieces[fruit])
            if (piece)
                piece->setRotation(piece->rotation() + static_cast<float>(5 + 2 * fruit));

    if (bowlSprite->isBusy())
        return;
    bowlSprite->run(wait(0.1));
    const int lifted = 14 + randomBelow(2);
    const int surfacing = randomBelow(pieceCount - 1);
    for (int piece = 0; piece < pieceCount; ++piece)
        for (const Pieces& pieces : mixPieces)
            if (pieces[piece])
                pieces[piece]->setZ(piece + 1);
    for (const Pieces& pieces : mixPieces)
        if (pieces[surfacing])
            pieces[surfacing]->setZ(lifted);
}

// While the dustings show, each tick takes some away; then the ticks count towards the fruit's coats.
void FruitPie_Level5::mixTick()
{
    if (flourLayer->opacity() > 5) {
        for (Sprite* layer :
             {flourLayer, sugarLayer, cinnamonLayer, zestPatches[0], zestPatches[1], juiceLayer})
            layer->setOpacity(layer->opacity() - 10);
        if (flourLayer->opacity() <= 5)
            stirring.setTick(0.2);
        return;
    }
    if (++workCount == 8 || workCount == 16) {
        ++progressIndex;
        FruitMixAction();
    }
}

// The pieces that were tipped in give way to those that are stirred, floured at first.
void FruitPie_Level5::MixAction()
{
    for (const Pieces& pieces : bowlPieces)
        for (Sprite* piece : pieces)
            if (piece)
                piece->setVisible(false);
    mixLayer->setVisible(true);
    showMixPictures(Coat::Floured);
}

void FruitPie_Level5::FruitMixAction()
{
    showMixPictures(static_cast<Coat>(progressIndex + 1));
    if (progressIndex < 2)
        return;
    acceptDrop();
    DelaySound(Cue::StopAll);
    mixSpoon->run(moveTo(0.5, onScreen(spoonRest)), burstOn(bowlSprite), wait(0.5),
                  moveTo(0.5, onScreen(1152, 848)), shortFlourish());
}

void FruitPie_Level5::showMixPictures(Coat coat)
{
    for (int slot = 1; slot <= fruitSlotCount; ++slot)
        if (const std::optional<Fruit> fruit = fruitInSlot(slot))
            for (int piece = 0; piece < pieceCount; ++piece)
                mixPieces[slot - 1][piece]->setPicture(piecePicture(*fruit, kindOf(piece), coat));
}

} // namespace game
