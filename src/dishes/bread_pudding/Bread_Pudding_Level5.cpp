/*
 * A tap fills the spoon and a drag empties it into the mould, three times over; then raisins are
 * poured on, the mould is tapped to settle them, and a closing flourish plays. Two values carry
 * the spoon's progress: isSpoonFull decides whether expectSpoon asks for a tap or a drag, and
 * workCount picks the row of spoonfuls in use. scoop reads that row and pourSpoonful reads it
 * again before advancing, so the two must alternate. Stages change through nextStage at the end of
 * an action sequence, when the movement on screen is over.
 */
#include "dishes/bread_pudding/Bread_Pudding_Level5.h"

namespace game {
namespace {

enum class Stage
{
    Spoonfuls = 1,
    Raisins,
    Settle,
    Done,
};

constexpr Vec2 bowlRest{185, 590};
constexpr Vec2 fullBowl{222, 180}; // of the pudding in the bowl
constexpr Vec2 bowlAway{-615, 590};
constexpr Vec2 spoonRest{280, 735};
constexpr Vec2 mouldSpot{415, 343};
constexpr Vec2 overMould{415, 440};
// The spoon is held by its handle, far from the bowl of the ladle that must reach the mould.
constexpr Vec2 ladleFromFinger{-175, -65};

// What is left in the bowl after each scoop, and how full the mould is after each spoonful.
struct Spoonful
{
    // Where the remaining pudding sits inside the bowl sprite; it drops 10 units a scoop, from 180
    // at the start to 150.
    Vec2 leftInBowl;
    float bowlSize;
    // Scale of the filling once this spoonful has landed. It is the total so far, not an amount to
    // add.
    float mouldSize;
};
// The number of rows is the number of spoonfuls, as pourSpoonful compares workCount with it. The
// first takes the filling from 0 to 0.9, and the other two add 0.05 each.
constexpr Spoonful spoonfuls[] = {
    {{222, 170}, 0.97F, 0.9F}, {{222, 160}, 0.94F, 0.95F}, {{222, 150}, 0.9F, 1}};

} // namespace

Bread_Pudding_Level5::Bread_Pudding_Level5()
    : StepScreen({.interstitial = Interstitial::Admob,
                  .tableOffset = 379,
                  .voice = "Bread_Pudding5.mp3",
                  .voiceLength = 2.4,
                  .startsWithInput = true,
                  .next = ScreenManager::onBread_Pudding_Level6})
{
}

void Bread_Pudding_Level5::addSprites()
{
    puddingBowl = addSprite("BP_screen2_boil_bowl_back.png", at(-315, 590));
    puddingBowl->setScale(0.8F * scaleFactorMin);
    bowlPudding = puddingBowl->addSprite("BP_screen2_bowl_ready_pudding.png", fullBowl);
    // The front goes one layer up, so the pudding stays between the two halves of the bowl however
    // it sinks.
    puddingBowl->addSprite("BP_screen2_boil_bowl_frant.png", puddingBowl->centre(), 1);
    addMould();

    spoon = addSprite("BP_screen4_spoon.png", at(-488, 735), 4);
    // Being a child of the spoon, the pudding on it travels and tilts along. It stays transparent
    // until scoop shows it.
    spoonScoop = spoon->addSprite("BP_screen4_spoon_pudding.png", {50, 50});
    spoonScoop->setOpacity(0);
    addRaisinBowl();

    logTouches(TouchPhase::Moved, "Move");
    logTouches(TouchPhase::Moved, "nodeSpoon", spoon);
}

void Bread_Pudding_Level5::addMould()
{
    mould = addSprite("BP_screen4_mold_back.png", at(mouldSpot));
    mouldFilling = mould->addSprite("BP_screen4_mold_pudding.png");
    // An empty mould is a filling of scale 0, which pourSpoonful lets grow.
    mouldFilling->setScale(0);
    looseRaisins = mould->addSprite("BP_screen4_kismis.png");
    settledRaisins = mould->addSprite("BP_screen4_kismis1.png");
    for (Sprite* raisins : {looseRaisins, settledRaisins})
        raisins->setOpacity(0);
    // Layer 4 keeps the front above the filling and both raisin pictures.
    mould->addSprite("BP_screen4_mold_frant.png", mould->centre(), 4);
}

void Bread_Pudding_Level5::addRaisinBowl()
{
    raisinBowl = addSprite("BP_screen4_kismis_bowl_back.png", at(-315, 590));
    raisinHeap = raisinBowl->addSprite("BP_screen4_bowl_kismis.png");
    raisinBowl->addSprite("BP_screen4_kismis_bowl_frant.png", raisinBowl->centre(), 1);
    // The loop variable is a reference to the pointer, so the new sprites are stored in the array;
    // with a plain copy the array would stay null and dropRaisins would fail.
    for (Sprite*& raisins : fallingRaisins) {
        // From the bowl's lip.
        raisins = raisinBowl->addSprite("BP_screen4_kismis_pices.png", {1, 95});
        raisins->setVisible(false);
    }
}

void Bread_Pudding_Level5::enterStage()
{
    switch (stage<Stage>()) {
    case Stage::Spoonfuls:
        expectSpoon();
        puddingBowl->run(moveTo(0.7, at(bowlRest)));
        return spoon->run(wait(0.5), moveTo(0.7, at(spoonRest)), voice(), arm());
    case Stage::Raisins:
        // The bowl changes its picture while held, which is why pourRaisins runs restingPicture()
        // once it is back at its rest.
        expect(Drag{.tool = raisinBowl,
                    .rest = at(bowlRest),
                    .hint = bob(at(175, 715)),
                    .dropHint = bob(at(overMould)),
                    .target = mould,
                    .probe = Vec2{},
                    .heldPicture = "FP_screen5_fruit_bowl_back_1.png",
                    .returnTime = 0.25,
                    .onDrop = [this] { pourRaisins(); }});
        puddingBowl->run(moveTo(0.5, at(bowlAway)));
        spoon->run(moveTo(0.5, at(-520, 735)));
        // Both bowls use the same rest, so this one waits the 0.5 seconds the pudding bowl takes
        // to leave.
        return raisinBowl->run(wait(0.5), moveTo(0.7, at(bowlRest)), arm());
    case Stage::Settle:
        expect(
            Tap{.tool = mould, .hint = bob(at(overMould)), .sound = nullptr, .onTap = [this] { settle(); }});
        return HandIndication();
    case Stage::Done:
        return run(flourish());
    }
}

void Bread_Pudding_Level5::expectSpoon()
{
    const Hint hint = bob(at(280, 835));
    if (!isSpoonFull) {
        // The spoon stays on the table, so the screen stays in the player's hands.
        expect(
            Tap{.tool = spoon, .hint = hint, .sound = "add butter.mp3", .locksInput = false, .onTap = [this] {
                    scoop();
                }});
        return;
    }
    // The point tested against the mould is the ladle, not the finger: at scale 1 it lies 175 to
    // the left of the finger and 65 below. Each axis takes its own scale factor.
    expect(Drag{.tool = spoon,
                .rest = at(spoonRest),
                .hint = hint,
                .dropHint = bob(at(overMould)),
                .target = mould,
                .probe = Vec2{ladleFromFinger.x * scaleFactorX, ladleFromFinger.y * scaleFactorMin},
                .returnTime = 0.7,
                .onDrop = [this] { pourSpoonful(); }});
}

// The ladle dips into the bowl and comes up full, while what is left in the bowl sinks and shrinks.
void Bread_Pudding_Level5::scoop()
{
    // The flag must change before expectSpoon reads it, or the spoon would ask for another tap
    // instead of the drag.
    isSpoonFull = true;
    expectSpoon();
    const Vec2 rest = spoon->position();
    // Two runs on the spoon play side by side: it moves down and up while it tilts and
    // straightens, each in 0.5 + 0.5 seconds. The drag is armed when it is back at rest.
    spoon->run(moveTo(0.5, rest - Vec2{10 * scaleFactorX, 10 * scaleFactorMin}), moveTo(0.5, rest), arm());
    spoon->run(rotateTo(0.5, -15), rotateTo(0.5, 0));
    // A fade of no length at 0.5 seconds makes the pudding appear at the lowest point of the dip.
    spoonScoop->run(wait(0.5), fadeTo(0, 255));
    // workCount is not advanced here, since the pour that follows needs the same row.
    const Spoonful& left = spoonfuls[workCount];
    bowlPudding->run(wait(0.5), spawn(moveTo(0.5, left.leftInBowl), scaleTo(0.5, left.bowlSize)));
}

void Bread_Pudding_Level5::pourSpoonful()
{
    isSpoonFull = false;
    // The row is taken before the count goes up: the third pour uses row 2 and leaves workCount at
    // 3, which equals the number of rows and marks it as the last.
    const Spoonful& poured = spoonfuls[workCount++];
    spoonScoop->run(wait(0.2), fadeTo(2, 0));
    mouldFilling->run(wait(0.2), scaleTo(2, poured.mouldSize));
    const bool isLast = workCount == std::ssize(spoonfuls);
    if (!isLast)
        expectSpoon();
    // Turning for 0.2 seconds and waiting 2 matches the fade and the growth above, which end at
    // 2.2 seconds, so the spoon straightens when it is empty.
    spoon->run(place(at(530, 490)), rotateTo(0.2, -5), sound("add butter.mp3"), wait(2), rotateTo(0.2, 0),
               moveTo(0.5, at(spoonRest)), isLast ? sequence(burstOn(mould), nextStage()) : arm());
}

// The bowl sweeps over the mould and back while the raisins fall from its lip and its heap dwindles.
void Bread_Pudding_Level5::pourRaisins()
{
    onFeedBackSound();
    // The raisins begin to fall after 1 second, and the sweep of 3 + 2.5 seconds lasts as long as
    // their fall. The fade and the shrinking heap below use the same 1 and 5.5 seconds, so these
    // numbers change together.
    raisinBowl->run(moveTo(0.5, at(350, 490)), rotateTo(0.5, -50), call([this] { dropRaisins(); }),
                    moveTo(3, at(680, 490)), moveTo(2.5, at(450, 490)), wait(0.25), rotateTo(0.25, 0),
                    wait(0.25), moveTo(0.25, at(bowlRest)), restingPicture(), wait(0.25),
                    moveTo(0.5, at(bowlAway)), nextStage());
    looseRaisins->run(wait(1), fadeTo(5.5, 255));
    const Vec2 heap = raisinHeap->position();
    raisinHeap->run(wait(1), spawn(scaleTo(5.5, 0), moveTo(5.5, heap + Vec2{-90, 20})));
}

void Bread_Pudding_Level5::dropRaisins()
{
    for (int i = 0; i < raisinCount; ++i) {
        Sprite* raisins = fallingRaisins[i];
        // A handful takes 0.5 seconds and the next starts as it ends: the eleventh waits 5 seconds
        // and is gone at 5.5, when the sweep ends.
        raisins->run(wait(0.5 * i), sound(Cue::Whoosh), show(),
                     moveTo(0.5, raisins->position() + Vec2{-100, 0}), hide());
    }
}

// Shaken on the table, the raisins sink into the pudding.
void Bread_Pudding_Level5::settle()
{
    onFeedBackSound();
    const Vec2 spot = mould->position();
    // The jumps and the nudge both end at the starting spot, so the mould does not wander. They
    // take 2 seconds in all, like the cross-fade of the raisins, whose end moves the stage on.
    mould->run(jumpTo(1, spot, 15 * scaleFactorMin, 2), moveTo(0.5, spot + Vec2{5, 0}), moveTo(0.5, spot));
    looseRaisins->run(fadeTo(2, 0));
    settledRaisins->run(fadeTo(2, 255), nextStage());
}

} // namespace game
