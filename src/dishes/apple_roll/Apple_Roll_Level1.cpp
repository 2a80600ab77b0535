/*
 * Plays a step in which an apple is peeled, halved, sliced, diced and carried to a plate, and then
 * a second one from its halved state on. enterStage brings in the tools of a stage and sets the
 * tap or drag it expects. The handlers run timed actions on several sprites side by side, and one
 * of these ends in arm() for another stroke or in nextStage(). workCount picks the stroke within a
 * stage and has to be 0 when peeling, cutting the first apple or dicing begins. The waits on one
 * sprite match the moves of another, so change them together.
 */
#include "dishes/apple_roll/Apple_Roll_Level1.h"

#include <span>

namespace game {
namespace {

enum class Stage
{
    Peel = 1,
    Cut,
    Dice,
    FirstLoad,
    SecondApple,
    DiceAgain,
    SecondLoad,
};

constexpr Vec2 appleSpot{460, 468};
constexpr Vec2 plateSpot{128, 641};

// Down at x, then away to where the next stroke starts.
struct PeelStroke
{
    float x;
    double awayTime;
    float awayX;
    int appleFrame;
    int stripFrame;
};
// Each awayX is the x of the next row, so the peeler rests where its next stroke starts. The last,
// 1180, takes it away to the right.
constexpr PeelStroke peelStrokes[] = {
    {560, 1.0, 520, 2, 3}, {520, 0.5, 470, 4, 5},    {470, 0.5, 420, 6, 7},
    {420, 0.5, 380, 8, 9}, {380, 0.5, 1180, 11, 10},
};

struct DiceStroke
{
    float x;
    Vec2 away;
    int restFrame;
    int cutFrame;
};
// As with the peeler, a stroke ends above the next one's x, and the last leaves to the right.
constexpr DiceStroke diceStrokes[] = {
    {530, {475, 450}, 23, 24}, {475, {420, 450}, 25, 26}, {420, {1220, 280}, 27, 28}};

std::string frame(int number)
{
    return formatted("AF_screen1_apple_cut_%d.png", number);
}

} // namespace

Apple_Roll_Level1::Apple_Roll_Level1()
    : StepScreen({.banner = Banner::Hidden,
                  .voice = "Apple_Roll1.mp3",
                  .voiceLength = 1.92,
                  .next = ScreenManager::onApple_Roll_Level2})
{
}

void Apple_Roll_Level1::addSprites()
{
    // Waits left of the screen until the first load brings it in.
    plateSprite = addSprite("FP_screen1_butter_plate.png", at(-360, 641), 7);
    platePieces = addApplePieces(plateSprite, Doneness::Raw);
    for (Sprite* piece : platePieces)
        piece->setVisible(false);
    // Lies where the plate will come to rest, not where it is now.
    dropZone = addZone(at(plateSpot));

    addSprite("FP_screen4_chopping_board.png", at(387, 440));
    appleSprite = addSprite(frame(1), at(-323, 468));
    appleOverlayA = addSprite(frame(2), at(appleSpot));
    appleOverlayB = addSprite(frame(3), at(appleSpot));
    // Taken by reference, so that the new sprites are stored in the member array. Dicing uses
    // indices 0 to 3.
    for (Sprite*& slice : appleSlices)
        slice = addSprite(frame(22), at(appleSpot));
    applePile = addSprite(frame(30), at(465, 470), 8);
    applePile->setScale(0.9F * scaleFactorMin);
    for (Sprite* waiting : {appleOverlayA, appleOverlayB, applePile})
        waiting->setVisible(false);
    showSlices(false);

    peelerBack = addSprite("AF_screen1_peeler.png", at(1184, 460), 2);
    peelerFront = addSprite("AF_screen1_peeler1.png", at(1184, 460), 2);
    peelerHint = addBlinkingHand(peelerFront, peelerFront->centre() + Vec2{35, 0});
    knife = Knife(*this);
    secondKnife = Knife(*this);

    logTouches(TouchPhase::Moved, "Move");
    logTouches(TouchPhase::Moved, "nodeAlert", plateSprite);
}

void Apple_Roll_Level1::enterStage()
{
    switch (stage<Stage>()) {
    case Stage::Peel:
        return bringPeeler();
    case Stage::Cut:
        expectCut();
        return knife.sprite->run(moveTo(0.7, at(480, 460)), arm());
    case Stage::Dice:
    case Stage::DiceAgain:
        return bringSecondKnife();
    case Stage::FirstLoad:
        expectCarry();
        return plateSprite->run(wait(0.2), moveTo(0.7, at(plateSpot)), arm());
    case Stage::SecondApple:
        setApple();
        expectCut();
        return knife.sprite->run(wait(1), moveTo(0.7, at(530, 460)), arm());
    case Stage::SecondLoad:
        // The plate still stands where the first load left it, so there is no move to wait for.
        expectCarry();
        return run(arm());
    }
}

void Apple_Roll_Level1::bringPeeler()
{
    appleSprite->run(moveTo(0.7, at(appleSpot)));
    // Both parts of the peeler move alike to stay in line, but only this one carries the voice and
    // arm(), so that they happen once.
    peelerBack->run(moveTo(0.7, at(560, 460)), voice(), arm());
    peelerFront->run(moveTo(0.7, at(560, 460)));
    expect(Tap{.tool = peelerBack, .hint = blinking(peelerHint), .onTap = [this] { peel(); }});
}

void Apple_Roll_Level1::peel()
{
    // The stroke is picked before the count goes up, so from here on workCount is the number of
    // this stroke, starting at 1.
    const PeelStroke& stroke = peelStrokes[workCount++];
    // Later strokes start where the one before ended, so their first move takes no time. Stroke 1
    // lasts 0.5 + 1.5 + 1 = 3 seconds, stroke 2 lasts 1.5 + 0.5 = 2.
    const Action path =
        sequence(moveTo(workCount == 1 ? 0.5 : 0, at(stroke.x, 460)), moveTo(1.5, at(stroke.x, 235)),
                 moveTo(stroke.awayTime, at(stroke.awayX, 460)));
    run(slicingSound());
    peelerBack->run(path, workCount < std::ssize(peelStrokes) ? arm() : sequence(wait(1), nextStage()));
    peelerFront->run(path);
    dropPeel(stroke.appleFrame, stroke.stripFrame);
}

void Apple_Roll_Level1::dropPeel(int appleFrame, int stripFrame)
{
    stackPeeler(true);
    appleSprite->setPicture(frame(appleFrame));
    // The strip takes 0.8 + 0.7 + 0.5 = 2 seconds, no longer than the shortest stroke, so this one
    // overlay is free again when the next strip needs it.
    appleOverlayA->run(picture(frame(stripFrame)), place(at(appleSpot)), show(), wait(0.8),
                       moveTo(0.7, at(appleSpot) + Vec2{20, 10}), moveTo(0.5, at(appleSpot) + Vec2{0, -350}),
                       hide(), call(this, &Apple_Roll_Level1::stackPeeler, false));
}

// While it is cut, the strip passes between the blade and the peeler's frame.
void Apple_Roll_Level1::stackPeeler(bool aroundStrip)
{
    appleSprite->setZ(1);
    // With false, the strip drops to 2, beneath both parts of the peeler.
    peelerBack->setZ(aroundStrip ? 2 : 3);
    appleOverlayA->setZ(aroundStrip ? 3 : 2);
    peelerFront->setZ(4);
}

void Apple_Roll_Level1::expectCut()
{
    expect(knife.tap([this] {
        knife.turnEdgeOn();
        run(slicingSound());
        // The first apple is halved by tap 1 and sliced by taps 2 and 3. For the second the count
        // starts at 1, so its first tap already slices.
        ++workCount == 1 ? halve() : slice();
    }));
}

void Apple_Roll_Level1::halve()
{
    expect(Tap{.tool = appleSprite, .hint = bob(at(350, 670)), .onTap = [this] { turnApple(); }});
    // The blade is down after 0.5 + 1.5 = 2 seconds, which is when the two pictures below change
    // to the halves. The tap on the apple is armed at 3, once the knife has gone.
    knife.sprite->run(moveTo(0.5, at(480, 460)), moveTo(1.5, at(480, 280)), moveTo(1, at(1050, 280)),
                      call(this, &StepScreen::armTools), inputOn());
    appleSprite->run(wait(2), picture(frame(12)));
    appleOverlayA->run(wait(2), picture(frame(13)), place(at(appleSpot)), show());
}

// One half leaves, and the other is laid on its cut face.
void Apple_Roll_Level1::turnApple()
{
    expectCut();
    appleOverlayA->run(moveTo(0.5, at(1500, appleSpot.y)));
    // The turn is undone as soon as it ends, together with the change of picture, so that the
    // later topple to 90 degrees starts from 0.
    appleSprite->run(rotateTo(0.5, 90), rotateTo(0, 0), picture(frame(14)));
    knife.sprite->run(wait(0.5), moveTo(0.7, at(530, 460)), arm());
}

void Apple_Roll_Level1::slice()
{
    // The count is 2 for the first slice, which leaves the knife at 460 for the next one, and 3
    // for the last.
    if (workCount == 2) {
        knife.sprite->run(place(at(530, 460)), moveTo(1.5, at(530, 280)), moveTo(0.5, at(460, 460)), arm());
        appleSprite->run(wait(1), picture(frame(15)));
        appleOverlayA->run(wait(1), picture(frame(16)), place(at(appleSpot)), show(), wait(1),
                           picture(frame(17)));
        return;
    }
    // There is no arm() here, as no further cut follows; fallIntoSlices moves the stage on.
    knife.sprite->run(place(at(460, 460)), moveTo(1.5, at(460, 280)), moveTo(0.5, at(1060, 280)));
    appleSprite->run(wait(0.5), picture(frame(18)));
    // This overlay is not moved from appleSpot, so it needs no place(). The wait of 0.5 + 1 ends
    // with the downward stroke.
    appleOverlayB->run(wait(0.5), picture(frame(19)), show(), wait(1),
                       call(this, &Apple_Roll_Level1::fallIntoSlices));
}

void Apple_Roll_Level1::fallIntoSlices()
{
    const Action topple = sequence(wait(0.5), rotateTo(0.5, 90), hide());
    appleSprite->setPicture(frame(21));
    appleOverlayB->setPicture(frame(20));
    for (Sprite* part : {appleSprite, appleOverlayA, appleOverlayB})
        part->run(topple);
    // The slice appears after 1 second, just as the toppled parts hide (0.5 + 0.5). The other
    // slices stay hidden until dice() shows them.
    appleSlices[0]->run(wait(1), show(), burstOn(appleSlices[0]), nextStage());
}

// The second apple comes peeled and halved, so its first cut is already made.
void Apple_Roll_Level1::setApple()
{
    workCount = 1;
    // The topple left all three parts hidden and turned by 90 degrees.
    for (Sprite* part : {appleSprite, appleOverlayA, appleOverlayB})
        part->setRotation(0);
    appleSprite->run(picture(frame(14)), place(at(1500, 468)), show(), moveTo(0.5, at(appleSpot)));
    // Dicing the first apple left frame 29 here. The other slices get a new picture in dice()
    // before they show.
    appleSlices[0]->setPicture(frame(22));
}

void Apple_Roll_Level1::bringSecondKnife()
{
    secondKnife.sprite->run(moveTo(0.7, at(530, 450)), arm());
    expect(secondKnife.tap([this] { dice(); }));
}

void Apple_Roll_Level1::dice()
{
    const DiceStroke& stroke = diceStrokes[workCount++];
    const bool isLast = workCount == std::ssize(diceStrokes);
    run(slicingSound());
    secondKnife.turnEdgeOn();
    secondKnife.sprite->run(place(at(stroke.x, 450)), moveTo(1.5, at(stroke.x, 280)),
                            moveTo(0.5, at(stroke.away)), isLast ? nextStage() : arm());
    appleSlices[0]->run(wait(1), picture(frame(stroke.restFrame)));
    // After the increment, the count is also the index of the slice that this stroke cuts off:
    // stroke 1 shows slice 1, while slice 0 remains the uncut rest.
    appleSlices[workCount]->run(wait(1), picture(frame(stroke.cutFrame)), show());
    // Follows frame 27, set at 1 second, and is in place before the stage ends at 2 (1.5 + 0.5).
    if (isLast)
        appleSlices[0]->run(wait(1.3), picture(frame(29)));
}

// The hidden apple is what the finger takes, and a pile stands in for it. The drop counts on release.
void Apple_Roll_Level1::expectCarry()
{
    expect(Drag{.tool = appleSprite,
                .hint = bob(at(550, 650)),
                .dropHint = bob(at(125, 765)),
                .target = dropZone,
                .onPick =
                    [this] {
                        showSlices(false);
                        applePile->setVisible(true);
                    },
                .onMove = [this] { applePile->setPosition(touchPoint); },
                .onRelease =
                    [this] {
                        // A pile that misses the plate goes back to being slices, and the hint is
                        // asked for again.
                        if (applePile->meets(*dropZone))
                            return putOnPlate();
                        applePile->setVisible(false);
                        showSlices(true);
                        HandIndication();
                    }});
}

void Apple_Roll_Level1::showSlices(bool on)
{
    for (Sprite* slice : appleSlices)
        slice->setVisible(on);
}

void Apple_Roll_Level1::putOnPlate()
{
    const bool isFirst = stage<Stage>() == Stage::FirstLoad;
    acceptDrop();
    // The two actions run side by side: the pile would travel for 0.5 seconds but hides at 0.3,
    // when the pieces on the plate appear.
    applePile->run(moveTo(0.5, plateSprite->position()));
    applePile->run(wait(0.3), hide(), burstOn(plateSprite), wait(1), isFirst ? nextStage() : flourish());
    // The first load shows pieces 12 to 23 and the second 0 to 11, so there must be at least 24.
    for (Sprite* piece : std::span(platePieces).subspan(isFirst ? 12 : 0, 12))
        piece->run(wait(0.3), show());
}

} // namespace game
