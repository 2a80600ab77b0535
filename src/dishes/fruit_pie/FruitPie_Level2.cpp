#include "dishes/fruit_pie/FruitPie_Level2.h"

namespace game {
namespace {

enum class Stage
{
    Flouring = 1,
    Rolling,
};

constexpr Vec2 spoonOverTable{500, 640};
constexpr Vec2 doughSpot{368, 551};
constexpr Vec2 pinRest{380, 860};

// Every third stroke shows a flatter dough, and the last of them the finished sheet.
constexpr int strokesPerPicture = 3;
constexpr int doughPictures = 8;
constexpr int strokesToFinish = strokesPerPicture * (doughPictures - 1);

std::string dough(int number)
{
    return formatted("FP_screen2_dough_ani%d.png", number);
}

} // namespace

FruitPie_Level2::FruitPie_Level2()
    : StepScreen({.interstitial = Interstitial::ChartBoost,
                  .table = stretchedTopTable,
                  .voice = "FruitPie2.mp3",
                  .voiceLength = 2.04,
                  .pickUpSound = "button.mp3",
                  .burstIsLifted = true,
                  .next = ScreenManager::onFruitPie_Level3})
{
}

// Everything here keeps its share of the screen's height, as the table under it does.
void FruitPie_Level2::addSprites()
{
    rollArea = addZone(onScreen(382, 566), "detectSpr_img.png");
    tableFlour = addSprite("FP_screen2_table_floor.png", onScreen(381, 527));
    tableFlour->setScale(stretched());
    tableFlour->setOpacity(0);

    flourSpoon = addSprite("FP_screen2_spoon.png", onScreen(1268, 640));
    spoonFlour = flourSpoon->addSprite("FP_screen2_spoon_flour.png");
    flourPour = addParticles(flourSpoon, "pourFlour.plist", Vec2{13, 27});
    flourPour->setScale(0.5F);
    flourPour->setVisible(false);

    doughGrid = addChild(create<WaveGrid>());
    rollingDough = doughGrid->addChild(create<Sprite>(dough(1)), onScreen(-doughSpot.x, doughSpot.y));
    rollingDough->setScale(scaleFactorMin);
    rolledDough = addSprite(dough(doughPictures), onScreen(doughSpot));
    rolledDough->setVisible(false);
    rollingPin = RollingPin(*this, onScreen(380, 1529), 0, 0.5, 2.5);

    logTouches(TouchPhase::Ended, "Move");
    logTouches(TouchPhase::Ended, "temploc loc", flourSpoon);
}

void FruitPie_Level2::enterStage()
{
    switch (stage<Stage>()) {
    case Stage::Flouring:
        return flourTable();
    case Stage::Rolling:
        return bringDoughAndPin();
    }
}

// The spoon hops twice over the table while its flour falls, and leaves once the table is floured.
void FruitPie_Level2::flourTable()
{
    const Vec2 over = onScreen(spoonOverTable);
    flourSpoon->run(moveTo(1, over), jumpTo(0.5, over, 20, 1), jumpTo(0.5, over, 20, 1),
                    moveTo(0.5, onScreen(1100, 640)));
    flourPour->run(wait(1.2), show(), sound(Cue::Powder), wait(0.5), hide(), sound(Cue::StopAll));
    spoonFlour->run(wait(1.2), fadeTo(1, 0));
    tableFlour->run(wait(1.2), fadeTo(1, 255), nextStage());
}

void FruitPie_Level2::bringDoughAndPin()
{
    expect(Drag{.tool = rollingPin.sprite,
                .rest = onScreen(pinRest),
                .hint = bob(onScreen(378, 960)),
                .dropHint = bob(onScreen(387, 662)),
                .target = rollArea,
                .onMove = [this] { rollingPin.roll(*rollArea, [this] { rollStroke(); }); },
                .onRelease = [this] { releasePin(); }});
    rollingDough->run(moveTo(0.7, onScreen(doughSpot)));
    rollingPin.sprite->run(moveTo(1, onScreen(pinRest)), voice(), arm());
}

// Each stroke sets the dough rippling once more; the ripples of earlier strokes run on with it.
void FruitPie_Level2::rollStroke()
{
    doughGrid->run(waves({.seconds = 60, .tiles = {50, 30}, .count = 100, .amplitude = 50}));
    logLine("count is %d", ++workCount);
    if (workCount % strokesPerPicture == 0)
        rollingDough->setPicture(dough(1 + workCount / strokesPerPicture));
    if (workCount == strokesToFinish)
        sheetIsThin();
}

// The count and the dough stay as they are, and the pin goes back to wait for the next hold.
void FruitPie_Level2::releasePin()
{
    doughGrid->stopAllActions();
    returnTool();
}

void FruitPie_Level2::sheetIsThin()
{
    acceptDrop();
    doughGrid->stopAllActions();
    tableFlour->setOpacity(0);
    rollingDough->setVisible(false);
    rolledDough->setVisible(true);
    rollingPin.sprite->run(wait(0.2), burstOn(this, rollingDough->position()), moveTo(1, onScreen(pinRest)),
                           wait(0.2), moveTo(1, onScreen(380, 1621)), shortFlourish());
}

} // namespace game
