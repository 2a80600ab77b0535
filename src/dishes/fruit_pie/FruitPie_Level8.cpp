/*
 * Shows the baking with two copies of the pie, one on the screen and one inside the oven's sprite.
 * The oven runs the stages: enterStage() hands the stage on to it, and it calls back brown() with
 * a step number. Only the copy in the oven has a browning layer and changes its top.
 */
#include "dishes/fruit_pie/FruitPie_Level8.h"

#include "dishes/kitchen/PieFilling.h"
#include "dishes/kitchen/PieTop.h"

namespace game {
namespace {

constexpr Vec2 pieRest{577, 368};
// Off the right edge, from where it jumps in.
constexpr Vec2 pieAway{1000, 368};
constexpr float pieSize = 0.65F;
// In the tin.
constexpr Vec2 topOnPie{255, 240};
constexpr int topOverPieces = 38;
// One under the top, so that the browning tints the fruit and leaves the crust to its own
// pictures.
constexpr int browningOverPieces = 37;
constexpr int browned = 190;

} // namespace

FruitPie_Level8::FruitPie_Level8()
    : StepScreen({.voice = "FruitPie8.mp3", .voiceLength = 1.56, .next = ScreenManager::onFruitPie_Level9})
{
}

FruitPie_Level8::Pie FruitPie_Level8::addPie(Node* parent, Vec2 position, int z)
{
    Sprite* mould = parent->addChild(create<Sprite>("FP_screen6_dough_mold_back.png"), position, z);
    mould->addSprite("FP_screen6_mold_fruit_liquid.png");
    Sprite* top = mould->addSprite(pieTopPicture(), topOnPie, topOverPieces);
    addFilling(mould, FillingLayout::Grouped, 1);
    return {mould, top};
}

void FruitPie_Level8::addSprites()
{
    logTouches(TouchPhase::Moved, "Move");
    // The oven comes first, because the second pie is added to its sprite.
    oven = Oven(*this);
    onTable = addPie(this, at(pieAway), 0);
    onTable.mould->setScale(pieSize * scaleFactorMin);

    inOven = addPie(oven.sprite, Oven::shelf, 1);
    // No scaleFactorMin here: the pie is a child of the oven's sprite and takes on its scale.
    inOven.mould->setScale(0.6F);
    inOven.mould->setVisible(false);
    browningLayer = inOven.mould->addSprite("FP_screen6_mold_fruit_liquid_bake.png", inOven.mould->centre(),
                                            browningOverPieces);
    browningLayer->setOpacity(0);

    oven.bakes({.onTable = onTable.mould,
                .rest = pieRest,
                .arrival = jumpTo(1, at(pieRest), 50, 1),
                .inside = inOven.mould,
                .sizeInside = 0.5F,
                .growingTime = 0.5,
                .outside = {300, -20},
                .sizeOutside = 0.7F,
                .bake = [this](int step) { brown(step); }});
    logTouches(TouchPhase::Ended, "nodeMold", onTable.mould);
}

void FruitPie_Level8::enterStage()
{
    oven.enterStage(stage<OvenStage>());
}

// The filling darkens from the start; the top crust takes three pictures on its way to golden.
void FruitPie_Level8::brown(int step)
{
    // Step 0 leaves the top raw; a later step's number picks the top's picture.
    if (step == 0)
        return browningLayer->run(fadeTo(3, browned));
    inOven.top->setPicture(pieTopPicture(step));
}

} // namespace game
