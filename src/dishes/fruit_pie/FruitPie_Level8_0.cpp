/*
 * Swaps one top for another at the end of a short move. The loose top is a sprite of the screen,
 * while the one that stays is a hidden child of the mould, ready in its final place. A drop calls
 * layTop(), which runs both side by side, and the mould's top then calls DelayTask15() to end the
 * screen.
 */
#include "dishes/fruit_pie/FruitPie_Level8_0.h"

#include "dishes/kitchen/PieTop.h"
#include "dishes/kitchen/TargetCircle.h"

namespace game {
namespace {

enum class Stage
{
    LayTop = 1,
};

constexpr Vec2 mouldSpot{384, 455};
constexpr Vec2 topOnPie{255, 240}; // in the mould
constexpr int topOverPieces = 38;
constexpr Vec2 crustRest{580, 800};
constexpr Vec2 crustHint{580, 900};
constexpr Vec2 pieHint{377, 464};
constexpr float crustSize = 0.8F;
constexpr float targetRadius = 30;

} // namespace

FruitPie_Level8_0::FruitPie_Level8_0()
    : StepScreen({.tableOffset = 379, .missStopsSounds = false, .next = ScreenManager::onFruitPie_Level8})
{
}

void FruitPie_Level8_0::addSprites()
{
    mouldSprite = addSprite("FP_screen6_dough_mold_back.png", at(mouldSpot));
    fillingSprite = mouldSprite->addSprite("FP_screen6_mold_fruit_liquid.png");
    rawTopSprite = mouldSprite->addSprite(pieTopPicture(), topOnPie, topOverPieces);
    rawTopSprite->setVisible(false);
    addFilling(mouldSprite, FillingLayout::Grouped, 1);

    topCrust = addSprite(cutTopPicture(), at(crustRest));
    topCrust->setScale(crustSize * scaleFactorMin);

    logTouches(TouchPhase::Ended, "End");
}

void FruitPie_Level8_0::enterStage()
{
    if (stage<Stage>() != Stage::LayTop)
        return;
    // The drop circle is 30 times scaleFactorMin, so 15 at a factor of 0.5.
    expect(ontoCircle(*this,
                      {.tool = topCrust,
                       .rest = at(crustRest),
                       .hint = bob(at(crustHint)),
                       .dropHint = bob(onTable(pieHint)),
                       .target = mouldSprite,
                       .onDrop = [this] { layTop(); }},
                      targetRadius * scaleFactorMin));
    // It lies where it rests already, and waits there.
    topCrust->run(moveTo(1, at(crustRest)), arm());
}

void FruitPie_Level8_0::layTop()
{
    // The move takes as long as the wait below; with unequal times there would be a moment with no
    // top or with two.
    topCrust->run(moveTo(0.1, mouldSprite->position()), hide());
    rawTopSprite->run(wait(0.1), show(), wait(0.5), call(this, &FruitPie_Level8_0::DelayTask15));
}

void FruitPie_Level8_0::DelayTask15()
{
    TouchStatus(false);
    // The waits add up to 2.1 s from the drop: 0.1 + 0.5 before this call, then 0.5 + 1 here.
    nextButton->run(wait(0.5), praise(), wait(1), leave());
}

} // namespace game
