#include "dishes/apple_roll/Apple_Roll_Level3_1.h"

namespace game {
namespace {

enum class Stage
{
    Dip = 1,
    Spread,
    Filling,
    RollUp,
    Serve,
};

constexpr Vec2 sliceSpot{450, 465};
constexpr Vec2 plateSpot{110, 648};  // of the bowl and both plates, on the left of the board
constexpr Vec2 overPlate{110, 750};  // where the hand points at the bowl or a plate
constexpr Vec2 leftAway{-690, 648};  // where the bowl and the empty piece plate go
constexpr Vec2 plateAway{-390, 648}; // where both plates wait
constexpr Vec2 knifeInBowl{150, 790};
constexpr Vec2 knifeRest{479, 325};
constexpr Vec2 rightAway{1279, 325};
constexpr Vec2 spreadHint{520, 409};
constexpr Vec2 parked{-1000, -1000};
// Unscaled, far outside the cover, so that the first move of a stroke wipes nothing.
constexpr Vec2 brushParking{100000, 100000};

// The knife is held by its handle, and its blade spreads this far up and to the left of the finger.
constexpr Vec2 bladeOffset{-70, 70};
constexpr int spreadWhenCovered = 70;

struct DesignPoint
{
    double x;
    double y;
};
// Over the slice, in rows from the top. The cream is spread once the blade has passed over 70 of them.
constexpr DesignPoint creamSpots[] = {
    {350.055878, 567.907959}, {383.001617, 568.906372}, {414.949066, 568.906372}, {445.898132, 570.903076},
    {477.84552, 568.906372},  {507.796265, 569.904724}, {537.746948, 569.904724}, {345.064087, 541.950684},
    {374.016418, 541.950684}, {397.97702, 543.947449},  {426.929321, 542.949097}, {455.881683, 543.947449},
    {484.834045, 543.947449}, {513.786438, 542.949097}, {542.73877, 542.949097},  {344.065735, 514.995056},
    {372.019714, 515.993408}, {398.975342, 518.988464}, {424.932648, 517.990173}, {451.888275, 517.990173},
    {479.842285, 517.990173}, {505.799561, 518.988464}, {531.756775, 516.99176},  {556.715759, 517.990173},
    {343.067383, 487.041107}, {369.024658, 490.036133}, {396.978607, 492.032898}, {424.932648, 493.031219},
    {452.886627, 493.031219}, {481.838989, 495.027954}, {508.794647, 494.029572}, {535.750305, 493.031219},
    {557.714111, 490.036133}, {344.065735, 461.083832}, {369.024658, 463.080536}, {395.980286, 465.077209},
    {420.939209, 467.073914}, {447.894836, 468.072296}, {471.855408, 470.069},    {496.814362, 468.072296},
    {520.774902, 468.072296}, {546.732178, 465.077209}, {344.065735, 436.124847}, {370.02301, 437.12323},
    {396.978607, 440.118317}, {422.935913, 440.118317}, {447.894836, 442.115021}, {471.855408, 443.113403},
    {497.812683, 442.115021}, {522.771606, 442.115021}, {550.725647, 440.118317}, {346.062469, 407.172516},
    {370.02301, 410.167572},  {394.981934, 414.161041}, {420.939209, 415.159393}, {445.898132, 415.159393},
    {470.857025, 417.156097}, {496.814362, 417.156097}, {522.771606, 419.152832}, {553.720642, 415.159393},
    {347.060791, 383.211975}, {374.016418, 387.205383}, {399.973694, 387.205383}, {426.929321, 390.20047},
    {451.888275, 384.210297}, {477.84552, 389.202087},  {504.801178, 390.20047},  {531.756775, 391.198822},
    {557.714111, 386.207031}, {348.059174, 356.256317}, {374.016418, 359.251404}, {401.970428, 360.249756},
    {429.924408, 362.24646},  {456.880005, 365.241516}, {482.837341, 364.243164}, {511.789703, 363.244812},
    {537.746948, 364.243164}, {557.714111, 345.274384}, {345.064087, 328.302338}, {374.016418, 330.299042},
    {402.968781, 333.294098}, {429.924408, 332.295746}, {455.881683, 334.29245},  {481.838989, 336.289185},
    {509.792969, 337.287506}};

constexpr int piecesPerRound = applePieceCount / Apple_Roll_Level3_1::rollsPerDish;

// A tap rolls the slice up one quarter. The next is further up the slice, and the hand below it.
struct RollStep
{
    float tapY;
    float handY;
};
constexpr RollStep rollSteps[] = {{350, 295}, {415, 350}, {470, 400}, {525, 450}};

constexpr Vec2 servedRollSpots[] = {{140, 110}, {156, 77}, {140, 55}};

} // namespace

Apple_Roll_Level3_1::Apple_Roll_Level3_1()
    : StepScreen({.voice = "Apple_Roll4.mp3",
                  .voiceLength = 2.18,
                  .missStopsSounds = false,
                  .firstStageDelay = 1,
                  .armingDelay = 0.15,
                  .burstPraises = false,
                  .nextHasFirework = true,
                  .next = ScreenManager::onApple_Roll_Level4})
{
}

// Rounds 1 to 3 of the dish; a roll more than that plays as the last.
int Apple_Roll_Level3_1::round() const
{
    return std::min(state.Total_Roll, rollsPerDish - 1);
}

void Apple_Roll_Level3_1::addSprites()
{
    detectArea = addZone(at(899, 118), "detectDiff.png", stretched());
    dropZone = addZone(at(470, 520), "detect_hotizontal.png", stretched(2, 2));

    // Only its picture counts, as it wipes the cover.
    spreadBrush = addChild(create<Sprite>("AF_knifebrush.png"), brushParking, -50);
    spreadBrush->setScale(scaleFactorMin);
    spreadBrush->setRotation(-50);
    spreadCover = addChild(create<RenderTexture>(visibleSize()), 10);
    spreadCover->setVisible(false);

    choppingBoard = addSprite("FP_screen4_chopping_board.png", at(387, 440));
    breadSlice = addSprite("AF_screen3_bread_11.png", at(-550, 465));
    creamedSlice = addSprite("AF_screen3_bread_cream.png", at(sliceSpot));
    creamedSlice->setVisible(false);
    appleFilling = addSprite("AF_screen3_bread_apple.png", at(sliceSpot), 1);
    appleFilling->setOpacity(0);
    addCreamBowl();
    spreadKnife = addSprite("AF_screen3_knife.png", at(knifeInBowl), 11);
    spreadKnife->setRotation(-170);
    spreadKnife->setVisible(false);
    for (const auto [x, y] : creamSpots)
        uncoveredSpots.push_back(addZone({x * scaleFactorX, y * scaleFactorMin}, "detectSpr_img.png"));

    servingPlate = addSprite("FP_screen1_butter_plate.png", at(plateAway), 7);
    for (int roll = 0; roll < rollsPerDish; ++roll) {
        servedRolls[roll] =
            servingPlate->addSprite("AF_screen3_plate_bread_roll.png", servedRollSpots[roll], 1);
        servedRolls[roll]->setScale(0.8F);
        servedRolls[roll]->setVisible(roll < state.Total_Roll);
    }
    // Each round takes eight pieces, and the plate comes with what the earlier rounds left.
    piecePlate = addSprite("FP_screen1_butter_plate.png", at(plateAway), 7);
    cookedPieces = addApplePieces(piecePlate, Doneness::Cooked);
    for (int piece = 0; piece < piecesPerRound * round(); ++piece)
        cookedPieces[piece]->setVisible(false);

    carriedRoll = addSprite("AF_screen3_plate_bread_roll.png", at(parked), 11);
    rollTapZone = addZone(at(100, 100), "detect_hotizontal.png", {scaleFactorMin, 2.5F * scaleFactorMin});
    spreadHintHand = addSprite("Indication_Hand.png", at(spreadHint), 10);
    spreadHintHand->setRotation(210);
    spreadHintHand->setOpacity(0);

    logTouches(TouchPhase::Moved, "Move");
}

// The knife stands in the cream: under its top and the bowl's front.
void Apple_Roll_Level3_1::addCreamBowl()
{
    creamBowl = addSprite("AF_screen3_cream_bowl_back.png", at(leftAway), 11);
    creamBowl->addSprite("AF_screen3_cream.png");
    bowlKnife = creamBowl->addSprite("AF_screen3_knife2.png", {130, 210});
    bowlKnife->setRotation(-170);
    creamBowl->addSprite("AF_screen3_cream.png");
    creamBowl->addSprite("AF_screen3_cream_bowl_frant.png");
}

void Apple_Roll_Level3_1::enterStage()
{
    switch (stage<Stage>()) {
    case Stage::Dip:
        expect(Tap{.tool = bowlKnife, .hint = bob(at(overPlate)), .sound = "button.mp3", .onTap = [this] {
                       dipKnife();
                   }});
        breadSlice->run(moveTo(0.5, at(sliceSpot)));
        return creamBowl->run(wait(0.5), moveTo(0.5, at(plateSpot)),
                              state.Total_Roll == 0 ? voice() : wait(0), arm());
    case Stage::Spread:
        expect(Drag{.tool = spreadKnife,
                    .rest = at(knifeRest),
                    .hint = blinking(spreadHintHand),
                    .target = creamedSlice,
                    .probe = at(bladeOffset),
                    .sound = "button.mp3",
                    .onMove = [this] { spread(); },
                    .onRelease =
                        [this] {
                            audio().stopEffect(rubSoundId);
                            lockAfterMiss();
                            spreadKnife->run(moveTo(0.5, at(knifeRest)), pointAtKnife(), arm());
                        }});
        GeneratingRenderTexture();
        return run(pointAtKnife(), arm());
    case Stage::Filling:
        expect(Drag{.tool = piecePlate,
                    .rest = at(plateSpot),
                    .hint = bob(at(overPlate)),
                    .dropHint = bob(at(470, 400)),
                    .target = dropZone,
                    .probe = Vec2{},
                    .onDrop = [this] { tipPlate(); },
                    // The hand stays over the slice while the plate glides back, until it is armed again.
                    .onRelease =
                        [this] {
                            hintHand->setVisible(true);
                            returnTool();
                        }});
        creamBowl->run(moveTo(0.5, at(leftAway)));
        return piecePlate->run(wait(0.5), moveTo(1, at(plateSpot)), arm());
    case Stage::RollUp:
        expectRollUp(0);
        return HandIndication();
    case Stage::Serve:
        expect(carryRoll());
        return servingPlate->run(wait(0.2), moveTo(0.7, at(plateSpot)), arm());
    }
}

void Apple_Roll_Level3_1::dipKnife()
{
    const Vec2 standing = bowlKnife->position();
    bowlKnife->run(moveTo(0.7, standing + Vec2{0, -50}),
                   spawn(moveTo(0.7, standing), picture("AF_screen3_knife.png")), wait(0.5),
                   call(this, &Apple_Roll_Level3_1::KnifeAction));
}

// The creamed knife is lifted out of the bowl and laid beside the slice.
void Apple_Roll_Level3_1::KnifeAction()
{
    bowlKnife->setVisible(false);
    spreadKnife->setVisible(true);
    spreadKnife->run(rotateTo(0.5, -50), moveTo(0.7, at(knifeRest)), nextStage());
}

// The cover is a still picture of the bare slice on the board, and the creamed one lies under it.
void Apple_Roll_Level3_1::GeneratingRenderTexture()
{
    spreadCover->setVisible(true);
    spreadCover->clear(black);
    spreadCover->draw({bgSprite, tableSprite, choppingBoard, breadSlice});
    creamedSlice->setVisible(true);
}

void Apple_Roll_Level3_1::spread()
{
    spreadKnife->setPosition(touchPoint);
    drawTextureRendering();
    detectArea->setPosition(touchPoint + at(bladeOffset));
    if (detectArea->meets(*creamedSlice) && rubbing.pass())
        rubSoundId = audio().playEffect("rubbing_soap.mp3");

    const int before = workCount;
    workCount += static_cast<int>(
        std::erase_if(uncoveredSpots, [this](const Sprite* spot) { return spot->meets(*detectArea); }));
    if (before < spreadWhenCovered && workCount >= spreadWhenCovered)
        creamIsSpread();
}

// The knife's own hand starts afresh beside it, each time the knife waits to be taken.
Action Apple_Roll_Level3_1::pointAtKnife()
{
    return call([this] {
        spreadHintHand->stopAllActions();
        spreadHintHand->setPosition(at(spreadHint));
        spreadHintHand->run(forever(moveTo(0.7, at(520, 429)), moveTo(0.7, at(spreadHint))));
    });
}

// The brush wipes where the finger was at the move before, so the cream shows just behind the blade.
void Apple_Roll_Level3_1::drawTextureRendering()
{
    spreadCover->erase(*spreadBrush);
    spreadBrush->setPosition(touchPoint);
}

// The last of the cover goes at once. The knife is used up, so it cannot be taken again as it leaves;
// the menu keeps answering meanwhile.
void Apple_Roll_Level3_1::creamIsSpread()
{
    audio().stopEffect(rubSoundId);
    spreadCover->clear(transparent);
    letGo();
    onFeedBackSound();
    spreadBrush->setPosition(brushParking);
    spreadKnife->run(moveTo(0.5, at(knifeRest)), burstOn(creamedSlice), moveTo(0.5, at(rightAway)),
                     nextStage());
}

// The tipped plate slides along the slice while this round's pieces hop off it one by one.
void Apple_Roll_Level3_1::tipPlate()
{
    const auto hopOff = [this] {
        for (int k = 0; k < piecesPerRound; ++k) {
            Sprite* piece = cookedPieces[piecesPerRound * round() + k];
            piece->run(wait(0.2 * k), sound(Cue::Whoosh), hopOffPlate(*piece));
        }
    };
    piecePlate->run(place(at(450, 510)), rotateTo(0.5, 50), call(hopOff), moveTo(2, at(320, 510)),
                    rotateTo(0.2, 0), moveTo(0.5, at(plateSpot)), wait(0.5), moveTo(0.5, at(leftAway)),
                    nextStage());
    appleFilling->run(wait(0.6), fadeTo(3, 255));
}

void Apple_Roll_Level3_1::expectRollUp(int tap)
{
    const RollStep& step = rollSteps[tap];
    rollTapZone->setPosition(at(450, step.tapY));
    expect(Tap{
        .tool = rollTapZone, .hint = bob(at(470, step.handY), 30), .sound = nullptr, .onTap = [this, tap] {
            rollUp(tap);
        }});
}

void Apple_Roll_Level3_1::rollUp(int tap)
{
    const bool isLast = tap + 1 == std::ssize(rollSteps);
    breadSlice->setPicture(formatted("AF_screen3_bread_roll_%d.png", tap + 1));
    creamedSlice->setVisible(false);
    appleFilling->setVisible(false);
    const Action burst = burstOn(breadSlice, breadSlice->centre() + Vec2{0, isLast ? 80 : 50});
    if (isLast) {
        onFeedBackSound();
        return run(wait(0.2), burst, nextStage());
    }
    expectRollUp(tap + 1);
    run(wait(0.2), burst, call(this, &StepScreen::armTools), inputOn());
}

// The finger takes the rolled slice, and a roll like those on the plate stands in for it from the first
// move on.
Drag Apple_Roll_Level3_1::carryRoll()
{
    return {.tool = breadSlice,
            .rest = at(sliceSpot),
            .hint = bob(at(470, 480), 30),
            .dropHint = bob(at(overPlate)),
            .target = servingPlate,
            .probe = Vec2{},
            .onPick = [this] { breadSlice->setVisible(false); },
            .onMove =
                [this] {
                    carriedRoll->setPosition(touchPoint);
                    dragProbe->setPosition(touchPoint);
                    if (isOverTarget()) {
                        acceptDrop();
                        serve();
                    }
                },
            .onRelease =
                [this] {
                    carriedRoll->setPosition(at(parked));
                    breadSlice->setVisible(true);
                    HandIndication();
                }};
}

// After the first two rolls the plate takes them away and the next round begins on a fresh screen.
void Apple_Roll_Level3_1::serve()
{
    carriedRoll->setPosition(at(parked));
    onFeedBackSound();
    servedRolls[round()]->setVisible(true);
    ++state.Total_Roll;
    if (state.Total_Roll < rollsPerDish)
        return servingPlate->run(wait(0.2), moveTo(0.5, at(plateAway)), wait(0.2),
                                 call(ScreenManager::restart));
    servingPlate->run(wait(0.2), flourish());
}

void Apple_Roll_Level3_1::onNextLevel()
{
    StepScreen::onNextLevel();
    nextButton->setVisible(false);
}

} // namespace game
