#include "dishes/fruit_pie/FruitPie_Level10.h"

#include "dishes/kitchen/PieTop.h"
#include "engine/core/Random.h"

#include <utility>

namespace game {
namespace {

enum Tag
{
    PanelAway = 0,
    PanelBroughtIn = 1,
    Held = tagArmed,
    LetGo = tagUsed,
};

struct CategoryLayout
{
    const char* button;
    int itemCount;
    const char* thumbnail;
    int firstTag;
    // The odd items open after a video each: item 2j + 1 has the key firstKey + j.
    int firstVideoKey;
    Vec2 lockSpot;
    float stripWidth;
    const char* onPie; // the decoration itself
    float sizeOnPie;
};

// clang-format off
constexpr CategoryLayout categoryLayouts[] = {
    {"BT_Candy.png",    10, "FP_candy_thumb%d.png",         100, 35, {53, 35}, 1400, "FP_candy%d.png",        0.55F},
    {"BT_Sprinkle.png", 10, "FP_sprinkles_thumb%d.png",     200, 40, {71, 35}, 1400, "FP_sprinkles%d.png",    0.95F},
    {"BT_Fruit.png",    12, "decoration_fruit_thumb%d.png", 300, 45, {71, 35}, 1680, "decoration_fruit_%d.png", 1},
};

// In the plate, in rings from the rim of the pie inwards: where a sweet or a sprinkle may go.
constexpr Vec2 decorationSpotTable[] = {
    {146.07F, 370.84F}, {179.01F, 386.81F}, {211.96F, 396.79F}, {249.89F, 397.79F}, {288.83F, 396.79F},
    {327.77F, 391.80F}, {361.71F, 379.82F}, {394.66F, 368.84F}, {424.61F, 349.87F}, {444.57F, 321.92F},
    {458.55F, 287.97F}, {460.55F, 252.03F}, {446.57F, 217.09F}, {423.61F, 190.13F}, {397.65F, 169.17F},
    {365.70F, 154.19F}, {329.76F, 149.20F}, {290.83F, 143.21F}, {254.89F, 142.21F}, {218.95F, 150.20F},
    {183.00F, 156.19F}, {148.06F, 167.17F}, {117.11F, 182.15F}, { 94.15F, 208.11F}, { 74.18F, 235.06F},
    { 63.20F, 268.01F}, { 70.19F, 300.95F}, { 86.16F, 331.90F}, {119.11F, 353.87F}, {179.01F, 351.87F},
    {210.96F, 363.85F}, {248.90F, 367.84F}, {283.84F, 363.85F}, {320.78F, 359.86F}, {355.72F, 349.87F},
    {389.66F, 334.90F}, {412.63F, 312.93F}, {424.61F, 280.99F}, {422.61F, 245.04F}, {401.65F, 215.09F},
    {368.70F, 195.13F}, {332.76F, 186.14F}, {295.82F, 181.15F}, {258.88F, 182.15F}, {220.94F, 186.14F},
    {185.00F, 196.12F}, {153.05F, 204.11F}, {126.10F, 229.07F}, {105.13F, 261.02F}, {109.13F, 298.96F},
    {137.08F, 322.92F}, {161.04F, 336.89F}, {145.07F, 286.98F}, {151.06F, 252.03F}, {182.01F, 233.06F},
    {217.95F, 219.09F}, {256.88F, 218.09F}, {294.82F, 218.09F}, {329.76F, 222.08F}, {364.71F, 230.07F},
    {390.66F, 252.03F}, {389.66F, 286.98F}, {365.70F, 310.94F}, {333.76F, 321.92F}, {298.81F, 331.90F},
    {260.88F, 332.90F}, {224.94F, 331.90F}, {192.99F, 320.92F}, {175.02F, 303.95F}, {184.00F, 269.00F},
    {215.95F, 255.03F}, {253.89F, 253.03F}, {292.82F, 257.02F}, {328.77F, 258.02F}, {355.72F, 266.01F},
    {340.75F, 291.97F}, {304.80F, 300.95F}, {269.86F, 299.95F}, {237.91F, 300.95F}, {207.96F, 289.97F},
    {240.91F, 275.99F}, {274.85F, 275.00F}, {308.80F, 277.99F},
};
// clang-format on

constexpr float spotSize = 1.3F;
// In the plate: the topping stays inside this box however far the finger goes.
constexpr Rect toppingBox{{94, 176}, {419, 376}};

constexpr Vec2 panelAbove{384, 1634};
constexpr Vec2 panelIn{384, 834};
constexpr Vec2 panelGone{384, 1334};
constexpr Vec2 stripCorner{30, -15};
constexpr float stripMargin = 60;
constexpr float categoryX = 91;
constexpr float firstCategoryY = 660;
constexpr float categoryStep = 187;

constexpr Vec2 plateSpot{465, 455};
constexpr Vec2 servedSpot{384, 445};
constexpr Vec2 pieOnPlate{267, 230};
constexpr Vec2 topOnPlate{270, 274};
constexpr Vec2 toppingOnPlate{262, 184};
constexpr float itemHintLift = 110;
constexpr double itemHintTime = 3;
constexpr double growingTime = 0.35;

const CategoryLayout& layoutOf(FruitPie_Level10::Category category)
{
    return categoryLayouts[static_cast<int>(category) - 1];
}

Vec2 categorySpot(int index, float x)
{
    return {x, firstCategoryY - categoryStep * static_cast<float>(index)};
}

} // namespace

FruitPie_Level10::FruitPie_Level10()
    : StepScreen({.table = stretchedFrontTable,
                  .tableOffset = 379,
                  .voice = "FruitPie9.mp3",
                  .voiceLength = 1.61,
                  .nextHasFirework = true,
                  .isFinal = true,
                  .next = ScreenManager::onLastScreen})
{
}

void FruitPie_Level10::addSprites()
{
    nextButton->setTag(static_cast<int>(DishPhase::Decorating));
    hintHand->setScale(scaleFactorMin);
    addSelectionPanel();
    run(wait(1), voice(), inputOn());
    eating = Eating(*this, 1.5F);
    addPie();
    // The menu is drawn over the panel.
    hudMenu->setZ(hudMenu->z());
}

// The panel waits above the screen; the category buttons slide in from the left.
void FruitPie_Level10::addSelectionPanel()
{
    decorationPanel = addSprite("selection_grid_1.png", onScreen(panelAbove), 15);
    decorationPanel->setTag(PanelAway);
    const Vec2 panel = decorationPanel->size();
    decorationStrip = ThumbnailStrip(decorationPanel, stripCorner, {panel.x - stripMargin, panel.y},
                                     {categoryLayouts[0].stripWidth, panel.y});
    for (const Category category : {Category::Candy, Category::Sprinkle, Category::Fruit})
        addCategory(category);
    decorationStrip.showOnly(decorations(Category::Candy).items, categoryLayouts[0].stripWidth);

    switchWithInput([this](bool on) {
        for (const Decorations& each : categories)
            each.button->setEnabled(on);
        decorationStrip.setEnabled(on);
    });
}

void FruitPie_Level10::addCategory(Category category)
{
    const CategoryLayout& layout = layoutOf(category);
    const int index = static_cast<int>(category) - 1;
    Decorations& added = decorations(category);
    added.stripWidth = layout.stripWidth;
    added.button = addChild(create<Button>(layout.button, [this, category] { btnAction(category); }),
                            onScreen(categorySpot(index, -categoryX)), 15);
    added.button->setScale(scaleFactorMin);
    added.button->setTag(static_cast<int>(category));
    added.button->run(moveTo(1, onScreen(categorySpot(index, categoryX))));

    for (int item = 1; item <= layout.itemCount; ++item)
        added.items.push_back(
            decorationStrip.add(formatted(layout.thumbnail, item), item, layout.firstTag + item,
                                [this, category](Button* chosen) { itemChange(category, chosen); }));
    if (category == Category::Candy)
        lockItems(category);
}

// The odd items open after a video each. The sweets get their badges with the screen; the others when
// their category is first opened, and those badges show until the next look for rewards, which takes off
// the ones whose videos were watched in an earlier run and gives input back for each.
void FruitPie_Level10::lockItems(Category category)
{
    const CategoryLayout& layout = layoutOf(category);
    Decorations& locked = decorations(category);
    locked.isOpened = true;
    for (int item = 1; item <= layout.itemCount; item += 2) {
        Button* badge =
            locked.locks.lock(locked.items[item - 1], layout.firstVideoKey + item / 2, layout.lockSpot);
        if (category != Category::Candy)
            badge->setVisible(true);
    }
}

// The pie out of its tin on the plate: the fruit under the golden top, which the sweets stick to.
void FruitPie_Level10::addPie()
{
    piePlate = addSprite("FP_screen9_pie_plate.png", onTable(plateSpot));
    mouldSprite = piePlate->addSprite("FP_screen6_bake_pie.png", pieOnPlate);
    for (const Vec2 spot : decorationSpotTable) {
        Sprite* zone = piePlate->addSprite("detectSpr_img.png", spot, 50);
        zone->setScale(spotSize);
        zone->setVisible(false);
        decorationSpots.push_back(zone);
    }
    mouldSprite->addSprite("FP_screen6_mold_fruit_liquid_bake.png");
    bakedTopSprite = piePlate->addSprite(pieTopPicture(3), topOnPlate);
    toppingSprite = piePlate->addSprite(formatted(categoryLayouts[2].onPie, 1), toppingOnPlate);
    toppingSprite->setVisible(false);
    fillingPieces = addFilling(mouldSprite, FillingLayout::Mixed);
}

void FruitPie_Level10::checkSchedule()
{
    StepScreen::checkSchedule();
    eating.revealCamera();
    for (Decorations& each : categories)
        if (each.locks.takeOffWatched())
            TouchStatus(true);
}

void FruitPie_Level10::btnAction(Category category)
{
    playClick();
    if (decorationPanel->tag() == PanelAway) {
        decorationPanel->setTag(PanelBroughtIn);
        TouchStatus(false);
        decorationPanel->run(moveTo(1, onScreen(panelIn)), inputOn());
    }
    currentCategory = category;
    if (!decorations(category).isOpened)
        lockItems(category);
    const Decorations& shown = decorations(category);
    decorationStrip.showOnly(shown.items, shown.stripWidth);
}

// A locked item asks for its video and is not chosen. A sweet or a sprinkle waits for a tap on the
// pie; a topping lies on the pie at once.
void FruitPie_Level10::itemChange(Category category, Button* item)
{
    playClick();
    Decorations& chosen = decorations(category);
    if (chosen.locks.asksForVideo(*item))
        return;
    chosen.chosen = item->tag() - layoutOf(category).firstTag;
    if (category != Category::Fruit) {
        ArrowMove(bob(piePlate->position() + Vec2{0, itemHintLift * scaleFactorY}, 0));
        hintHand->run(wait(itemHintTime), hide());
        return;
    }
    toppingSprite->setVisible(true);
    toppingSprite->setPicture(formatted(layoutOf(category).onPie, chosen.chosen));
    sparkle(toppingSprite, "successSparkle_small.plist")->setGlobalZ(1);
    onFeedBackSound();
    countUse(chosen);
}

void FruitPie_Level10::touchBegan()
{
    const Vec2 onPlate = piePlate->toLocal(touchPoint);
    if (currentCategory == Category::Candy || currentCategory == Category::Sprinkle)
        place(currentCategory);
    if (currentCategory == Category::Fruit && toppingSprite->boundingBox().contains(onPlate))
        toppingSprite->setTag(Held);
    eating.touch(touchPoint);
}

void FruitPie_Level10::place(Category category)
{
    Decorations& chosen = decorations(category);
    const Vec2 onPlate = piePlate->toLocal(touchPoint);
    const bool onSpot = std::ranges::any_of(
        decorationSpots, [onPlate](const Sprite* spot) { return spot->boundingBox().contains(onPlate); });
    if (!onSpot || phaseOf(*this) != DishPhase::Decorating || chosen.chosen == 0)
        return;

    TouchStatus(false);
    audio().playEffect("decoration_tap.mp3");
    hintHand->setVisible(false);
    const CategoryLayout& layout = layoutOf(category);
    Sprite* decoration = bakedTopSprite->addSprite(formatted(layout.onPie, chosen.chosen),
                                                   bakedTopSprite->toLocal(touchPoint));
    decoration->setScale(0);
    // Never upright, as if it had been dropped there.
    const auto turn = static_cast<float>(randomBelow(360) + 1);
    decoration->run(spawn(scaleTo(growingTime, layout.sizeOnPie), rotateTo(growingTime, turn)), inputOn());
    countUse(chosen);
}

void FruitPie_Level10::countUse(Decorations& used)
{
    if (std::exchange(used.isUsed, true))
        return;
    if (++categoriesUsed == 3)
        DoneAction();
}

void FruitPie_Level10::touchMoved()
{
    const Vec2 onPlate = piePlate->toLocal(touchPoint);
    if (toppingSprite->tag() == Held && currentCategory == Category::Fruit && toppingBox.contains(onPlate))
        toppingSprite->setPosition(onPlate);
}

void FruitPie_Level10::touchEnded()
{
    const Vec2 onPlate = piePlate->toLocal(touchPoint);
    logLine("detectSteps[%d]->setPosition(Vec2(%f, %f));", touchEndCount++, onPlate.x, onPlate.y);
    if (toppingSprite->tag() == Held)
        toppingSprite->setTag(LetGo);
}

void FruitPie_Level10::DoneAction()
{
    categoriesUsed = 0;
    TouchStatus(false);
    run(wait(1.5), flourish());
}

void FruitPie_Level10::onNextLevel()
{
    if (!eating.pressNext())
        finishDecorating();
}

// The controls go and the plate jumps to the middle of the table, where the pie is frozen into the
// dish picture. A tap on the plate is a bite from now on, even while it jumps.
void FruitPie_Level10::finishDecorating()
{
    audio().stopAllEffects();
    playClick();
    for (int index = 0; index < 3; ++index) {
        Button* button = categories[index].button;
        button->run(moveTo(1, onScreen(categorySpot(index, -categoryX))));
        button->setVisible(false);
    }
    decorationPanel->run(wait(0.5), moveTo(1, onScreen(panelGone)));
    eating.awaitCamera();
    eating.servesOn(piePlate);
    piePlate->run(
        jumpTo(1, onTable(servedSpot), 50, 1), call([this] {
            eating.serve(piePlate, {mouldSprite, toppingSprite, bakedTopSprite}, {hudMenu, decorationPanel});
        }));
}

} // namespace game
