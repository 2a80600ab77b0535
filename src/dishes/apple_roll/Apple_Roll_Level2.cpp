#include "dishes/apple_roll/Apple_Roll_Level2.h"

#include "dishes/kitchen/Pouring.h"

#include <cmath>

namespace game {
namespace {

enum class Stage
{
    LightStove = 1,
    PiecesIntoPan,
    LemonJuice,
    Cinnamon,
    Stir,
    StoveOff,
};

constexpr Vec2 knobHint{160, 420};
constexpr Vec2 plateRest{140, 780};
constexpr Vec2 bottleRest{673, 726}; // on the table
constexpr Vec2 shakerRest{662, 735}; // on the table
constexpr Vec2 spoonRest{450, 515};

// In the juice, where each piece of the plate lands.
constexpr Vec2 panSpots[applePieceCount] = {
    {208, 250}, {249, 212}, {269, 173}, {259, 131}, {264, 92},  {139, 266}, {177, 206}, {207, 161},
    {212, 107}, {231, 60},  {113, 229}, {135, 167}, {166, 116}, {176, 61},  {69, 249},  {72, 187},
    {109, 128}, {132, 82},  {154, 27},  {36, 155},  {51, 111},  {83, 73},   {103, 34},  {37, 215},
};

// The juice and the cinnamon are taken up a little at every tick of stirring, while the pieces' next
// doneness fades in over the last; each phase ends when the juice has thinned to `switchBelow`. The
// look beneath stays opaque until then, or the dark pan would show through both.
constexpr int layerStep = 5;
constexpr int pieceStep = 10;
constexpr int pieceTop = 230;
constexpr int switchBelow[] = {130, 10};
constexpr int layerAfterSwitch[] = {125, 0};

void changeOpacities(const ApplePieces& pieces, int step)
{
    for (Sprite* piece : pieces)
        piece->setOpacity(piece->opacity() + step);
}

void setOpacities(const ApplePieces& pieces, int opacity)
{
    for (Sprite* piece : pieces)
        piece->setOpacity(opacity);
}

} // namespace

Apple_Roll_Level2::Apple_Roll_Level2()
    : StepScreen({.banner = Banner::Hidden,
                  .interstitial = Interstitial::ChartBoost,
                  .table = topTable,
                  .voice = "Apple_Roll2.mp3",
                  .voiceLength = 2.52,
                  .startsWithInput = true,
                  .next = ScreenManager::onApple_Roll_Level3})
{
}

void Apple_Roll_Level2::addSprites()
{
    detectArea = addZone(onScreen(420, 520), "detectDiff.png", stretched(3.5, 3));
    dropZone = addZone(at(385, 700), "detect_hotizontal.png", stretched(1.3, 1.3));
    stove = Stove(*this, hob);
    addPan();

    spoonSprite = addSprite("FP_screen5_mix_spoon.png", at(1239, 815), 4);
    stirring = Stirring(spoonSprite, detectArea, {.sound = 1, .tick = 0.2});
    stirring.onStir = [this] { turnInPan(); };
    stirring.onTick = [this] { cook(); };

    plateSprite = addSprite("FP_screen1_butter_plate.png", at(-360, 780), 7);
    platePieces = addApplePieces(plateSprite, Doneness::Raw);

    lemonBottle = addLemonBottle(*this, onScreen(1441, 726));

    cinnamonShaker = addCinnamonShaker(*this, onScreen(1430, 735));

    logTouches(TouchPhase::Moved, "Move");
    logTouches(TouchPhase::Moved, "nodeLemon_juice", juiceLayer);
}

// The pieces lie under the juice and turn with it. Each holds its half-cooked and its cooked look,
// which show through as the piece itself fades.
void Apple_Roll_Level2::addPan()
{
    panSprite = addSprite("AF_screen2_pan.png", at(386, 415));
    juiceLayer = panSprite->addSprite("AF_screen2_pan_lemon_juice.png", {236, 377}, 1);
    cinnamonLayer = panSprite->addSprite("AF_screen2_pan_cinnamon.png", {236, 377}, 2);
    for (Sprite* layer : {juiceLayer, cinnamonLayer})
        layer->setOpacity(0);
    for (int i = 0; i < applePieceCount; ++i)
        rawPanPieces[i] = juiceLayer->addSprite(applePiecePicture(i, Doneness::Raw), panSpots[i], -1);
    for (int i = 0; i < applePieceCount; ++i)
        halfCookedPieces[i] = rawPanPieces[i]->addSprite(applePiecePicture(i, Doneness::HalfCooked));
    for (int i = 0; i < applePieceCount; ++i)
        cookedPieces[i] = rawPanPieces[i]->addSprite(applePiecePicture(i, Doneness::Cooked));
    for (const ApplePieces& pieces : {rawPanPieces, halfCookedPieces, cookedPieces})
        setOpacities(pieces, 0);
}

void Apple_Roll_Level2::enterStage()
{
    switch (stage<Stage>()) {
    case Stage::LightStove:
        expect(stove.knobTap(bob(at(knobHint)), [this] { lightStove(); }));
        return HandIndication();
    case Stage::PiecesIntoPan: {
        Drag plate = carry(plateSprite, at(plateRest), bob(at(140, 880)), &Apple_Roll_Level2::tipPlate);
        plate.returnTime = 0.25;
        expect(std::move(plate));
        return plateSprite->run(wait(1), moveTo(0.7, at(plateRest)), voice(), arm());
    }
    case Stage::LemonJuice:
        expect(carry(lemonBottle.sprite, onTable(bottleRest), bob(onTable(662, 878), 180),
                     &Apple_Roll_Level2::pourJuice));
        return lemonBottle.sprite->run(moveTo(0.7, onTable(bottleRest)), arm());
    case Stage::Cinnamon:
        expect(carry(cinnamonShaker.sprite, onTable(shakerRest), bob(onTable(630, 913), 180),
                     &Apple_Roll_Level2::shakeCinnamon));
        return cinnamonShaker.sprite->run(moveTo(0.7, onTable(shakerRest)), arm());
    case Stage::Stir:
        expect(Drag{.tool = spoonSprite,
                    .rest = at(spoonRest),
                    .hint = bob(at(420, 600)),
                    .dropHint = bob(at(380, 715)),
                    .target = detectArea,
                    .onMove = [this] { stirring.move(*this); }});
        return spoonSprite->run(wait(1), moveTo(0.7, at(450, 615)), moveTo(0.5, at(spoonRest)), arm());
    case Stage::StoveOff:
        expect(stove.knobTap(bob(at(knobHint)), [this] { switchOff(); }));
        return HandIndication();
    }
}

// What the finger carries to the pan: it counts once the finger itself is over the pan.
Drag Apple_Roll_Level2::carry(Sprite* tool, Vec2 rest, Hint hint, void (Apple_Roll_Level2::*onDrop)())
{
    return {.tool = tool,
            .rest = rest,
            .hint = hint,
            .dropHint = bob(at(380, 715)),
            .target = dropZone,
            .probe = Vec2{},
            .onDrop = [this, onDrop] { (this->*onDrop)(); }};
}

void Apple_Roll_Level2::lightStove()
{
    stove.light();
    stove.heat([this] { run(wait(0.2), nextStage()); });
}

void Apple_Roll_Level2::tipPlate()
{
    onFeedBackSound();
    plateSprite->run(moveTo(0.25, at(270, 680)), rotateTo(0.5, 50),
                     call(this, &Apple_Roll_Level2::slideIntoPan), wait(5.5), rotateTo(0.25, 0),
                     moveTo(0.5, at(plateRest)), wait(0.25), moveTo(0.5, at(-800, 780)), nextStage());
}

// One after another the pieces slide off the tipped plate, and each shows in the pan as it goes.
void Apple_Roll_Level2::slideIntoPan()
{
    for (int i = 0; i < applePieceCount; ++i) {
        Sprite* piece = platePieces[i];
        const double start = i * 0.2;
        piece->run(wait(start), hopOffPlate(*piece));
        rawPanPieces[i]->run(wait(start + 0.3), fadeTo(0, 255));
    }
    for (int whoosh = 0; whoosh < 10; ++whoosh)
        run(wait(whoosh * 0.4), sound(Cue::Whoosh));
}

void Apple_Roll_Level2::pourJuice()
{
    pour({.vessel = lemonBottle.sprite,
          .stream = lemonBottle.stream,
          .fill = juiceLayer,
          .over = onTable(537, 655),
          .tilt = -110,
          .rest = onTable(bottleRest),
          .away = onTable(1441, 726),
          .afterStream = burstOn(panSprite),
          .atRest = restingPicture(),
          .then = nextStage()});
}

void Apple_Roll_Level2::shakeCinnamon()
{
    cinnamonShaker.shake(onTable(544, 659), onTable(shakerRest), at(1430, 735), cinnamonLayer,
                         burstOn(panSprite), nextStage());
}

// The juice swirls round twice as fast as the cinnamon. Each starts again from 0 once it has turned a
// full circle, so that neither ever jumps.
void Apple_Roll_Level2::turnInPan()
{
    for (const auto& [layer, degrees] : {std::pair{juiceLayer, 2.F}, std::pair{cinnamonLayer, 1.F}})
        layer->setRotation(std::fmod(layer->rotation() + degrees, 360.F));
}

void Apple_Roll_Level2::cook()
{
    const ApplePieces& from = stirPhase == 0 ? rawPanPieces : halfCookedPieces;
    const ApplePieces& to = stirPhase == 0 ? halfCookedPieces : cookedPieces;
    if (juiceLayer->opacity() >= switchBelow[stirPhase]) {
        for (Sprite* layer : {juiceLayer, cinnamonLayer})
            layer->setOpacity(layer->opacity() - layerStep);
        if (to[0]->opacity() < pieceTop)
            changeOpacities(to, pieceStep);
        return;
    }

    for (Sprite* layer : {juiceLayer, cinnamonLayer})
        layer->setOpacity(layerAfterSwitch[stirPhase]);
    setOpacities(from, 0);
    setOpacities(to, 255);
    if (stirPhase++ == 0)
        return;

    DelaySound(Cue::StopAll);
    acceptDrop();
    run(burstOn(panSprite));
    spoonSprite->run(moveTo(0.5, {1500 * scaleFactorX, spoonSprite->position().y}), nextStage());
}

void Apple_Roll_Level2::switchOff()
{
    stove.turnKnobOff();
    stove.coolDown(flourish());
}

} // namespace game
