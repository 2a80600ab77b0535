#include "dishes/apple_roll/Apple_Roll_Level6.h"

#include "dishes/kitchen/Condiments.h"

#include <utility>

namespace game {
namespace {

enum class Stage
{
    Cinnamon = 1,
    Sugar,
    Syrup,
};

enum Tag
{
    PanelAway = 0,
    PanelBroughtIn = 1,
    SyrupCategory = 1,
    FirstThumbnail = 100, // thumbnail n has the tag 100 + n
};

// On the table, where a shaker waits and where it is shaken over the roll.
constexpr Vec2 shakerRest{655, 590};
constexpr Vec2 shakerHint{648, 783};
constexpr Vec2 dropHint{370, 606};
constexpr Vec2 shakeSpot{571, 630};
constexpr Vec2 dropSpot{373, 532};
// Off the right edge; the way out does not follow the table up a tall screen.
constexpr Vec2 shakersAway{1423, 590};

constexpr Vec2 panelAbove{384, 1634};
constexpr Vec2 panelIn{384, 834};
constexpr Vec2 panelGone{384, 1334};
constexpr Vec2 categoryButtonSpot{-91, 560};

constexpr Vec2 stripCorner{30, -15};
constexpr float stripMargin = 60;
constexpr float stripWidth = 1120;
// The odd syrups open after a video each: lock j sits on syrup 2j - 1 and has the key 10 + j.
constexpr int firstVideoKey = 11;
constexpr int lockCount = 4;
constexpr Vec2 lockSpot{53, 35};

constexpr Vec2 plateSpot{376, 414};
constexpr Vec2 rollOnPlate{184, 126};
constexpr Vec2 syrupOnPlate{190, 134};

std::string syrupPicture(int syrup)
{
    return formatted("decoration_syrup_%d.png", syrup);
}

// A sparkle over the whole scene, without a praise.
Action glint(Node* node)
{
    return call([node] { sparkle(node, "successSparkle_small.plist")->setGlobalZ(1); });
}

} // namespace

Apple_Roll_Level6::Apple_Roll_Level6()
    : StepScreen({.table = stretchedFrontTable,
                  .tableOffset = 379,
                  .voice = "Apple_Roll8.mp3",
                  .voiceLength = 2.76,
                  .pickUpSound = "button.mp3",
                  .nextHasFirework = true,
                  .isFinal = true,
                  .next = ScreenManager::onLastScreen})
{
}

void Apple_Roll_Level6::addSprites()
{
    nextButton->setTag(static_cast<int>(DishPhase::Decorating));
    addSelectionPanel();
    // Input comes on before the first shaker is armed, for the menu.
    run(wait(1), inputOn());
    eating = Eating(*this, 1);

    dropZone = addZone(onTable(dropSpot), "detectSpr_img.png");
    addPlate();
    cinnamonShaker = addCinnamonShaker(*this, onScreen(shakersAway));
    sugarShaker = Shaker(*this, "AP_screen6_sugar", onScreen(shakersAway), 0.9F, "sw_salt_d1.plist", 0.7F);

    // The menu is drawn over the panel.
    hudMenu->setZ(hudMenu->z());
    logTouches(TouchPhase::Began, "began");
    logTouches(TouchPhase::Began, "nodePlate", dishPlate);
    logTouches(TouchPhase::Moved, "node_FruitPie", dishPlate);
    logTouches(TouchPhase::Ended, "Move");
}

// The panel waits above the screen with the syrups in it. The category button stands just beyond the
// left edge, as there is only the one category.
void Apple_Roll_Level6::addSelectionPanel()
{
    selectionPanel = addSprite("selection_grid_1.png", onScreen(panelAbove), 15);
    selectionPanel->setTag(PanelAway);
    categoryButton =
        addChild(create<Button>("BT_Syrup.png", [this] { btnAction(); }), onScreen(categoryButtonSpot), 15);
    categoryButton->setScale(scaleFactorMin);
    categoryButton->setTag(SyrupCategory);
    categoryButton->run(moveTo(1, onScreen(categoryButtonSpot)));

    const Vec2 panel = selectionPanel->size();
    syrupStrip =
        ThumbnailStrip(selectionPanel, stripCorner, {panel.x - stripMargin, panel.y}, {stripWidth, panel.y});
    for (int syrup = 1; syrup <= syrupCount; ++syrup)
        syrupStrip.add(formatted("decoration_syrup_thumb%d.png", syrup), syrup, FirstThumbnail + syrup,
                       [this](Button* thumb) { SyrupChange(thumb); });
    for (int lock = 0; lock < lockCount; ++lock)
        videoLocks.lock(syrupStrip.thumbnails[2 * lock], firstVideoKey + lock, lockSpot);

    switchWithInput([this](bool on) {
        categoryButton->setEnabled(on);
        syrupStrip.setEnabled(on);
    });
}

// The toppings lie over the roll, clear until they are shaken on; the syrup over both.
void Apple_Roll_Level6::addPlate()
{
    dishPlate = addSprite("AP_screen6_plate.png", onTable(plateSpot));
    plateRoll = dishPlate->addSprite("AP_screen6_plate_roll.png", rollOnPlate);
    cinnamonTopping = plateRoll->addSprite("AP_screen6_plate_roll_cinnamon.png");
    sugarTopping = plateRoll->addSprite("AP_screen6_plate_roll_sugar.png");
    for (Sprite* topping : {cinnamonTopping, sugarTopping})
        topping->setOpacity(0);
    syrupTopping = dishPlate->addSprite(syrupPicture(selectedSyrup), syrupOnPlate);
    syrupTopping->setVisible(false);
}

void Apple_Roll_Level6::enterStage()
{
    switch (stage<Stage>()) {
    case Stage::Cinnamon:
        TouchStatus(false);
        expect(carry(cinnamonShaker));
        return cinnamonShaker.sprite->run(moveTo(0.7, onTable(shakerRest)), voice(), arm());
    case Stage::Sugar:
        expect(carry(sugarShaker));
        return sugarShaker.sprite->run(moveTo(0.7, onTable(shakerRest)), arm());
    case Stage::Syrup:
        return selectionPanel->run(moveTo(1, onTable(panelIn)), inputOn());
    }
}

Drag Apple_Roll_Level6::carry(const Shaker& shaker)
{
    Sprite* topping = &shaker == &cinnamonShaker ? cinnamonTopping : sugarTopping;
    return {.tool = shaker.sprite,
            .rest = onTable(shakerRest),
            .hint = bob(onTable(shakerHint)),
            .dropHint = bob(onTable(dropHint)),
            .target = dropZone,
            .onDrop = [this, &shaker, topping] { shake(shaker, topping); }};
}

void Apple_Roll_Level6::shake(const Shaker& shaker, Sprite* topping)
{
    shaker.shake(onTable(shakeSpot), onTable(shakerRest), at(shakersAway), topping, glint(topping),
                 nextStage());
}

void Apple_Roll_Level6::checkSchedule()
{
    StepScreen::checkSchedule();
    eating.revealCamera();
    if (videoLocks.takeOffWatched())
        TouchStatus(true);
}

void Apple_Roll_Level6::touchBegan()
{
    StepScreen::touchBegan();
    eating.touch(touchPoint);
}

// Brings the panel in, if it is not yet, and shows the syrups.
void Apple_Roll_Level6::btnAction()
{
    playClick();
    if (selectionPanel->tag() == PanelAway) {
        selectionPanel->setTag(PanelBroughtIn);
        TouchStatus(false);
        selectionPanel->run(moveTo(1, onScreen(panelIn)), inputOn());
    }
    syrupStrip.showOnly(syrupStrip.thumbnails, stripWidth);
}

void Apple_Roll_Level6::SyrupChange(Button* thumb)
{
    playClick();
    if (videoLocks.asksForVideo(*thumb))
        return;
    selectedSyrup = thumb->tag() - FirstThumbnail;
    syrupTopping->setPicture(syrupPicture(selectedSyrup));
    syrupTopping->setVisible(true);
    run(spawn(glint(syrupTopping), praise()));
    if (!std::exchange(syrupCounted, true))
        DoneAction();
}

void Apple_Roll_Level6::DoneAction()
{
    nextButton->setEnabled(false);
    run(wait(1.5), flourish());
}

void Apple_Roll_Level6::onNextLevel()
{
    if (!eating.pressNext())
        finishDecorating();
}

// The controls go, and the roll is served to be eaten.
void Apple_Roll_Level6::finishDecorating()
{
    audio().stopAllEffects();
    playClick();
    categoryButton->setVisible(false);
    selectionPanel->run(wait(1), moveTo(1, onScreen(panelGone)));
    eating.awaitCamera();
    eating.serve(dishPlate, {plateRoll, syrupTopping}, {hudMenu, selectionPanel});
}

} // namespace game
