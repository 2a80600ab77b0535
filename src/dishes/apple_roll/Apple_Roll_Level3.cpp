#include "dishes/apple_roll/Apple_Roll_Level3.h"

#include "dishes/kitchen/FromPlate.h"
#include "engine/core/Random.h"

namespace game {
namespace {

enum class Stage
{
    LayOnBoard = 1,
    FirstKnife,
    SecondKnife,
    BackToPlate,
    Roll,
};

constexpr Vec2 plateRest{110, 648};
constexpr Vec2 plateAway{-390, 648};
// In the plate, where the later slices lie over the earlier.
constexpr Vec2 sliceSpots[] = {{91, 84}, {196, 86}, {135, 60}};
constexpr float plateSliceScale = 0.75F;

constexpr Vec2 boardSpot{387, 440};
// The slices lie stacked on the board, the last on top.
constexpr Vec2 boardSliceSpots[] = {{453, 465}, {453, 485}, {453, 505}};
constexpr Vec2 overPlate{120, 750};
constexpr Vec2 overBoard{400, 630};

constexpr Vec2 rollerRest{380, 285};
constexpr Vec2 rollingSpot{450, 465};
constexpr Vec2 offRight{1184, 505};
constexpr Vec2 offLeft{-216, 505};

// From its start across the slices, and away to where the next stroke starts.
struct KnifeStroke
{
    Vec2 start;
    double startTime; // 0: it is put there
    Vec2 end;
    double awayTime;
    Vec2 away;
    double trimAfter;
};
// The standing knife's two cuts, then the lying one's.
constexpr KnifeStroke knifeStrokes[] = {
    {{580, 495}, 0.5, {580, 250}, 1.0, {350, 470}, 1.5},
    {{350, 495}, 0, {350, 250}, 0.5, {-150, 300}, 1.0},
    {{480, 400}, 0, {650, 400}, 0.5, {480, 615}, 1.0},
    {{480, 615}, 0, {650, 615}, 0.5, {1095, 615}, 1.0},
};

// What a cut leaves of every slice, and the crust it takes off. The side crusts are drawn apart already.
struct Trim
{
    int slicePicture;
    int crustPicture;
    float crustShift;
};
constexpr Trim trims[] = {{2, 3, 0}, {4, 5, 0}, {6, 7, -50}, {10, 9, 50}};

// Where the crusts of each slice come down when they jump off the board.
constexpr Vec2 crustLandings[] = {{200, 400}, {384, 512}, {400, 600}};

std::string bread(int number)
{
    return formatted("AF_screen3_bread_%d.png", number);
}

} // namespace

Apple_Roll_Level3::Apple_Roll_Level3()
    : StepScreen({.banner = Banner::Hidden,
                  .interstitial = Interstitial::Admob,
                  .voice = "Apple_Roll3.mp3",
                  .voiceLength = 2.81,
                  .missStopsSounds = false,
                  .next = ScreenManager::onApple_Roll_Level3_1})
{
}

void Apple_Roll_Level3::addSprites()
{
    // Over the slice, and scaled like it, so that a tall screen rolls where the bread is.
    rollZone = addZone(at(453, 505), "detectDiff.png", {2.5F * scaleFactorX, 2.5F * scaleFactorMin});

    plateSprite = addSprite("FP_screen1_butter_plate.png", at(plateAway), 7);
    for (int index = 0; index < sliceCount; ++index) {
        plateSlices[index] = plateSprite->addSprite(bread(0), sliceSpots[index]);
        plateSlices[index]->setScale(plateSliceScale);
    }
    for (int index = 0; index < sliceCount; ++index) {
        plateTrimmedSlices[index] = plateSprite->addSprite("AF_screen3_bread.png", sliceSpots[index]);
        plateTrimmedSlices[index]->setScale(plateSliceScale);
        plateTrimmedSlices[index]->setVisible(false);
    }

    boardSprite = addSprite("FP_screen4_chopping_board.png", at(boardSpot));
    for (int index = 0; index < sliceCount; ++index)
        for (Sprite*& part : boardSlices[index]) {
            part = addSprite(bread(1), at(boardSliceSpots[index]));
            part->setVisible(false);
        }
    flatOverlay = boardSlices[0][0]->addSprite(bread(11));
    flatOverlay->setOpacity(0);

    knife = Knife(*this);
    secondKnife = Knife(*this, "FP_screen4_knife2.png");
    rollingPin = RollingPin(*this, onScreen(465, -500), 11, 0.2, 0.3);
    dropZone = addZone(at(boardSpot), "detectDiff.png", {3.5F * scaleFactorMin, 3.5F * scaleFactorMin});

    logTouches(TouchPhase::Moved, "Move");
    logTouches(TouchPhase::Moved, "nodeAlert", plateSprite);
}

void Apple_Roll_Level3::enterStage()
{
    switch (stage<Stage>()) {
    case Stage::LayOnBoard:
        expectPlateSlices();
        return plateSprite->run(wait(1), moveTo(0.7, at(plateRest)), voice(), arm());
    case Stage::FirstKnife:
        expectCut(knife, 0);
        plateSprite->run(moveTo(0.5, at(plateAway)));
        return knife.sprite->run(moveTo(0.7, at(580, 470)), arm());
    case Stage::SecondKnife:
        expectCut(secondKnife, 2);
        return secondKnife.sprite->run(moveTo(0.7, at(480, 400)), arm());
    case Stage::BackToPlate:
        expectStack();
        return plateSprite->run(wait(0.1), moveTo(0.5, at(plateRest)), arm());
    case Stage::Roll:
        expectRolling();
        plateSprite->run(moveTo(0.5, at(plateAway)));
        boardSlices[0][0]->run(place(at(offLeft)), wait(0.5), show(), moveTo(0.5, at(rollingSpot)));
        return rollingPin.sprite->run(wait(1), moveTo(0.7, at(rollerRest)), arm());
    }
}

void Apple_Roll_Level3::expectPlateSlices()
{
    expectOneOf(topFirst(plateSlices, [this](int index) { return plateSliceDrag(index); }));
}

// The slice stays in the plate while the finger carries it, and a probe under the finger finds the board.
Drag Apple_Roll_Level3::plateSliceDrag(int index)
{
    Sprite* slice = plateSlices[index];
    return {.tool = slice,
            .rest = sliceSpots[index],
            .hint = bob(at(overPlate)),
            .dropHint = bob(at(overBoard)),
            .target = dropZone,
            .probe = Vec2{},
            .onPick =
                [this, index] {
                    restackPlateSlices(index);
                    plateSlices[index]->setScale(1.5F);
                },
            .onDrop = [this, index] { layOnBoard(index); },
            .onRelease =
                [this, slice, index] {
                    lockAfterMiss();
                    slice->setScale(plateSliceScale);
                    slice->run(moveTo(0.3, sliceSpots[index]), arm(),
                               call(this, &Apple_Roll_Level3::restackPlateSlices, -1));
                }};
}

// The slice in the hand is lifted over the others; none lifted puts them back in their order.
void Apple_Roll_Level3::restackPlateSlices(int picked)
{
    for (Sprite* slice : plateSlices)
        slice->setZ(picked < 0 ? 0 : 1);
    if (picked >= 0)
        plateSlices[picked]->setZ(2);
}

void Apple_Roll_Level3::layOnBoard(int index)
{
    plateSlices[index]->setVisible(false);
    Sprite* laid = boardSlices[slicesOnBoard++][0];
    laid->setVisible(true);
    run(burstOn(laid));
    if (slicesOnBoard == sliceCount)
        return run(wait(0.4), nextStage());
    expectPlateSlices();
    run(wait(0.4), call(this, &StepScreen::armTools), inputOn());
}

void Apple_Roll_Level3::expectCut(const Knife& blade, int firstCut)
{
    expect(blade.tap([this, blade, firstCut] {
        const int cut = firstCut + workCount++;
        const KnifeStroke& stroke = knifeStrokes[cut];
        // The standing knife turns its edge to the bread.
        if (firstCut == 0)
            blade.turnEdgeOn();
        run(slicingSound());
        blade.sprite->run(moveTo(stroke.startTime, at(stroke.start)), moveTo(1.5, at(stroke.end)),
                          moveTo(stroke.awayTime, at(stroke.away)), workCount == 2 ? nextStage() : arm());
        run(wait(stroke.trimAfter), call(this, &Apple_Roll_Level3::trim, cut));
    }));
}

void Apple_Roll_Level3::trim(int cut)
{
    const Trim& left = trims[cut];
    for (const BoardSlice& slice : boardSlices) {
        slice[0]->setPicture(bread(left.slicePicture));
        Sprite* crust = slice[cut + 1];
        crust->setPicture(bread(left.crustPicture));
        crust->setPosition(crust->position() + Vec2{0, left.crustShift});
        crust->setVisible(true);
    }
}

// The finger takes the bottom slice, and the three trimmed slices go with it; the crusts stay.
void Apple_Roll_Level3::expectStack()
{
    expect(Drag{.tool = boardSlices[0][0],
                .rest = at(boardSliceSpots[0]),
                .hint = bob(at(overBoard)),
                .dropHint = bob(at(overPlate)),
                .target = plateSprite,
                .probe = Vec2{},
                .onPick =
                    [this] {
                        for (const BoardSlice& slice : boardSlices)
                            slice[0]->setZ(10);
                    },
                .onMove =
                    [this] {
                        followFinger();
                        placeStack(false);
                        if (isOverTarget()) {
                            acceptDrop();
                            carryToPlate();
                        }
                    },
                .onRelease = [this] { placeStack(true); }});
}

// A stack let go of away from the plate is back on the board at once, and still armed.
void Apple_Roll_Level3::placeStack(bool onItsSpots)
{
    for (int index = 0; index < sliceCount; ++index)
        boardSlices[index][0]->setPosition(onItsSpots ? at(boardSliceSpots[index]) : touchPoint);
}

void Apple_Roll_Level3::carryToPlate()
{
    for (int index = 0; index < sliceCount; ++index) {
        boardSlices[index][0]->setVisible(false);
        plateTrimmedSlices[index]->setVisible(true);
    }
    run(burstOn(plateSprite), wait(2.5), nextStage());
    for (int index = 0; index < sliceCount; ++index)
        for (int part = 1; part < std::ssize(boardSlices[index]); ++part)
            boardSlices[index][part]->run(spawn(jumpTo(1, at(crustLandings[index]), 100 * scaleFactorMin, 1),
                                                rotateTo(1, static_cast<float>(randomBelow(200)))),
                                          moveTo(0.5, onScreen(453, -500)));
}

// The pin stays where the finger left it only while it rolls; let go, it goes back to rest.
void Apple_Roll_Level3::expectRolling()
{
    expect(Drag{.tool = rollingPin.sprite,
                .rest = at(rollerRest),
                .hint = bob(at(380, 385)),
                .dropHint = bob(at(overBoard)),
                .target = rollZone,
                .returnTime = 0.3,
                .onMove = [this] { rollingPin.roll(*rollZone, [this] { pressSlice(); }); },
                .onRelease =
                    [this] {
                        DelaySound(Cue::StopAll);
                        returnTool();
                    }});
}

// Each stroke squashes the slice a little, and a little more of its flat look shows over it. The slice
// stays opaque beneath until it is flat, or the board would show through both.
void Apple_Roll_Level3::pressSlice()
{
    Sprite* slice = boardSlices[0][0];
    const float min = scaleFactorMin;
    slice->run(scaleTo(0.2, Vec2{min, 0.98F * min}), scaleTo(0.2, Vec2{0.98F * min, min}), scaleTo(0.2, min));
    if (flatOverlay->opacity() <= 230) {
        flatOverlay->setOpacity(flatOverlay->opacity() + 10);
        return;
    }
    flatOverlay->setOpacity(255);
    slice->setOpacity(0);
    acceptDrop();
    DelaySound(Cue::StopAll);
    ++rollCount;
    sliceIsFlat();
}

// The first two flat slices leave to the right and come back from the left as the next; the last stays.
void Apple_Roll_Level3::sliceIsFlat()
{
    const Action burst = sequence(wait(0.2), burstOn(boardSprite, flatOverlay->position()));
    if (rollCount == sliceCount)
        return rollingPin.sprite->run(burst, moveTo(1, onScreen(380, 285)), moveTo(0.5, onScreen(380, -500)),
                                      wait(0.2), flourish());

    rollingPin.sprite->run(burst, moveTo(1, at(rollerRest)));
    boardSlices[0][0]->run(wait(0.8), moveTo(0.5, at(offRight)), place(at(offLeft)), wait(0.5),
                           fadeTo(0, 255), moveTo(0.5, at(rollingSpot)), call(this, &StepScreen::armTools),
                           inputOn());
    flatOverlay->run(wait(1.5), fadeTo(0, 0));
}

} // namespace game
