/*
 * Sets up the pastry pictures beforehand, so that each step only has to show, move or hide them.
 * Entering a stage names the tap it waits for and then arms it. The tap's handler plays the change
 * and ends its actions with the next stage, except the last one, which leaves the screen.
 */
#include "dishes/fruit_pie/FruitPie_Level3.h"

namespace game {
namespace {

enum class Stage
{
    LayIn = 1,
    TrimUpperEdge,
    TrimLowerEdge,
};

constexpr Vec2 sheetRest{373, 649};
constexpr Vec2 upperEdge{375, 645};
constexpr Vec2 lowerEdge{359, 332};
// The sheet waits at this share of its full size and grows to 1 inside the tin.
constexpr float sheetSize = 0.8F;

} // namespace

FruitPie_Level3::FruitPie_Level3()
    : StepScreen({.interstitial = Interstitial::Admob,
                  .voice = "FruitPie3.mp3",
                  .voiceLength = 1.54,
                  .burstIsLifted = true,
                  .next = ScreenManager::onFruitPie_Level4})
{
}

void FruitPie_Level3::addSprites()
{
    pieMould = addSprite("FP_screen3_mold_back.png", at(377, 464));
    pieMould->addSprite("FP_screen3_mold_frant.png");
    // Where the sheet lies as it comes in, so that it drops straight into the tin.
    mouldDough = pieMould->addSprite("FP_screen3_mold_dough1.png", {263, 381});
    mouldDough->setScale(sheetSize);
    trimmedDough = pieMould->addSprite("FP_screen3_mold_dough5.png");
    lowerOverhang = pieMould->addSprite("FP_screen3_mold_dough3.png");
    upperOverhang = pieMould->addSprite("FP_screen3_mold_dough4.png");
    cutLine = pieMould->addSprite("FP_screen3_mold_line.png");
    for (Sprite* waiting : {mouldDough, trimmedDough, lowerOverhang, upperOverhang, cutLine})
        waiting->setVisible(false);
    // The hands belong to the tin, so their spots are in its coordinates, unlike the screen
    // positions of the edges.
    upperTrimHand = addBlinkingHand(pieMould, {269, 376}, 0.7F);
    lowerTrimHand = addBlinkingHand(pieMould, {257, 62}, 0.7F);

    // Starts at x = -373 and the height of its rest, so it slides in level from the left.
    doughSheet = addSprite("FP_screen3_mold_dough1.png", at(-sheetRest.x, sheetRest.y));
    doughSheet->setScale(sheetSize * scaleFactorMin);
    trimTarget = addZone(at(upperEdge));

    logTouches(TouchPhase::Ended, "Move");
    logTouches(TouchPhase::Ended, "temploc loc", pieMould);
}

void FruitPie_Level3::enterStage()
{
    switch (stage<Stage>()) {
    case Stage::LayIn:
        expect(Tap{.tool = doughSheet, .hint = bob(at(378, 863)), .sound = "whoo_came.mp3", .onTap = [this] {
                       layIn();
                   }});
        return doughSheet->run(moveTo(1, at(sheetRest)), voice(), arm());
    case Stage::TrimUpperEdge:
        expect(Tap{
            .tool = trimTarget, .hint = blinking(upperTrimHand), .sound = "whoo_came.mp3", .onTap = [this] {
                trimUpperEdge();
            }});
        // Nothing has to come in first, so the tap is armed at once.
        return run(arm());
    case Stage::TrimLowerEdge:
        expect(Tap{
            .tool = trimTarget, .hint = blinking(lowerTrimHand), .sound = "whoo_came.mp3", .onTap = [this] {
                trimLowerEdge();
            }});
        return run(arm());
    }
}

// The sheet drops into the tin and spreads to its size; then the lining, the overhangs and the line to
// cut along come into view together.
void FruitPie_Level3::layIn()
{
    doughSheet->setVisible(false);
    mouldDough->setVisible(true);
    mouldDough->run(spawn(moveTo(0.5, pieMould->centre()), scaleTo(0.5, 1)), burstOn(pieMould));
    for (Sprite* part : {trimmedDough, lowerOverhang, upperOverhang})
        part->run(wait(0.5), show());
    // The wait matches the 0.5 s of the spreading, and the first cut is asked for another 0.5 s
    // later.
    cutLine->run(wait(0.5), show(), wait(0.5), nextStage());
}

void FruitPie_Level3::trimUpperEdge()
{
    // The untrimmed sheet has to go, or its upper edge would still show once the cut strip drifts
    // off.
    mouldDough->setVisible(false);
    // One zone serves both cuts, so it moves down before the next stage arms it.
    trimTarget->setPosition(at(lowerEdge));
    upperOverhang->run(spawn(moveTo(0.7, upperOverhang->position() + Vec2{0, 100}), fadeTo(0.7, 0)),
                       nextStage());
}

void FruitPie_Level3::trimLowerEdge()
{
    cutLine->setVisible(false);
    lowerOverhang->run(spawn(moveTo(0.7, lowerOverhang->position() + Vec2{0, -100}), fadeTo(0.7, 0)),
                       burstOn(pieMould), wait(1), leave());
}

} // namespace game
