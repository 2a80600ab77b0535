/*
 * Plays one drag and then a timed scene that ends the screen. A drop of the cutter calls cut(),
 * which starts separate runs on the cutter, the sheet and the hidden cut top; only their durations
 * keep them in step. The sheet's run calls DelayTask15(), which leads off the screen.
 */
#include "dishes/fruit_pie/FruitPie_Level7_2.h"

#include "dishes/kitchen/PieTop.h"
#include "dishes/kitchen/TargetCircle.h"

namespace game {
namespace {

enum class Stage
{
    Cut = 1,
};

// The top wood, placed with the pictures rather than with the screen's height.
constexpr Table stretchedTopTableWithPictures{"table_topview.png", 453, false, true};

constexpr Vec2 sheetSpot{377, 464};
constexpr Vec2 cutterRest{580, 800};
constexpr Vec2 cutterHint{580, 900};
constexpr Vec2 cutterGone{-391, 464};
constexpr float targetRadius = 20;
constexpr float twist = 60;

} // namespace

FruitPie_Level7_2::FruitPie_Level7_2()
    : StepScreen({.table = stretchedTopTableWithPictures,
                  .tableOffset = 379,
                  .missStopsSounds = false,
                  .next = ScreenManager::onFruitPie_Level8_0})
{
}

void FruitPie_Level7_2::addSprites()
{
    // The cut top waits hidden at the sheet's own spot, so that it can appear in place.
    topCrust = addSprite(cutTopPicture(), onTable(sheetSpot));
    topCrust->setVisible(false);
    doughSheet = addSprite("FP_screen7_mold_dough.png", onTable(sheetSpot));
    cutterSprite = addSprite(chosenCutterPicture(), onTable(cutterRest));

    logTouches(TouchPhase::Ended, "Move");
}

void FruitPie_Level7_2::enterStage()
{
    if (stage<Stage>() != Stage::Cut)
        return;
    // The radius follows the screen's scale: at a scaleFactorMin of 0.5 it is 10.
    expect(ontoCircle(*this,
                      {.tool = cutterSprite,
                       .rest = onTable(cutterRest),
                       .hint = bob(onTable(cutterHint)),
                       .dropHint = bob(onTable(sheetSpot)),
                       .target = doughSheet,
                       .onDrop = [this] { cut(); }},
                      targetRadius * scaleFactorMin));
    // It stands where it rests already, and waits there.
    cutterSprite->run(moveTo(1, onTable(cutterRest)), arm());
}

void FruitPie_Level7_2::cut()
{
    // The slide and two turns take 0.5 + 0.75 + 0.75 = 2 s, which the waits below match: the sheet
    // changes as the cutter starts to leave, and both are done at 3 s.
    cutterSprite->run(moveTo(0.5, onTable(sheetSpot)), rotateTo(0.75, twist), sound("piecePlaced.mp3"),
                      rotateTo(0.75, 0), moveTo(1, onTable(cutterGone)));
    topCrust->run(wait(2), show());
    doughSheet->run(wait(2), picture("FP_screen7_mold_cut_dough2.png"), wait(0.5), fadeTo(0.5, 0),
                    call(this, &FruitPie_Level7_2::DelayTask15));
}

void FruitPie_Level7_2::DelayTask15()
{
    TouchStatus(false);
    run(wait(1), leave());
}

} // namespace game
