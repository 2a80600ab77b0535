/*
 * Two look-alike moulds are built, one on the table and one hidden on the oven shelf, and both are
 * handed to the oven, which then runs all the stages. What stays here is the look of the pudding,
 * changed through the brown callback.
 */
#include "dishes/bread_pudding/Bread_Pudding_Level6.h"

namespace game {
namespace {

constexpr Vec2 mouldRest{560, 307};

} // namespace

Bread_Pudding_Level6::Bread_Pudding_Level6()
    : StepScreen({.interstitial = Interstitial::Admob,
                  .tableOffset = 297,
                  .voice = "Bread_Pudding6.mp3",
                  .voiceLength = 1.92,
                  .next = ScreenManager::onBread_Pudding_Level7})
{
}

// The rim is added last so that it is drawn over pudding and raisins. The two pointers are
// returned for later changes; the table mould has no use for them.
Bread_Pudding_Level6::Filling Bread_Pudding_Level6::fill(Sprite* mould)
{
    const Filling filling{mould->addSprite("BP_screen4_mold_pudding.png"),
                          mould->addSprite("BP_screen4_kismis1.png")};
    mould->addSprite("BP_screen4_mold_frant.png");
    return filling;
}

void Bread_Pudding_Level6::addSprites()
{
    logTouches(TouchPhase::Moved, "Move");
    oven = Oven(*this);
    Sprite* mould = addSprite("BP_screen4_mold_back.png", at(1500, 307));
    mould->setScale(0.8F * scaleFactorMin);
    fill(mould);

    Sprite* bakingMould = oven.sprite->addSprite("BP_screen4_mold_back.png", Oven::shelf, 1);
    bakingMould->setScale(0.9F);
    bakingMould->setVisible(false);
    // Kept because brown changes the pictures of the mould inside the oven.
    baking = fill(bakingMould);

    oven.bakes({.onTable = mould,
                .rest = mouldRest,
                .arrival = jumpTo(0.5, at(mouldRest), 50, 1),
                .inside = bakingMould,
                .sizeInside = 0.7F,
                .outside = {300, -80},
                .sizeOutside = 1,
                .bake = [this](int step) { brown(step); }});
}

void Bread_Pudding_Level6::enterStage()
{
    oven.enterStage(stage<OvenStage>());
}

void Bread_Pudding_Level6::brown(int step)
{
    // Step 0 keeps the unbaked look with its separate raisins; step 3, for example, shows
    // BP_screen4_bake_ani3.png.
    if (step == 0)
        return;
    // The raisins are part of the baked pictures.
    baking.raisins->setVisible(false);
    baking.pudding->setPicture(formatted("BP_screen4_bake_ani%d.png", step));
}

} // namespace game
