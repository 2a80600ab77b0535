#include "dishes/kitchen/Eating.h"

#include "app/AdmobHelper.h"
#include "app/DishPicture.h"
#include "dishes/kitchen/DishSnapshot.h"

namespace game {
namespace {

// Parked far outside the screen until the first bite.
constexpr Vec2 nowhere{100000, 100000};

} // namespace

DishPhase phaseOf(const StepScreen& screen)
{
    return static_cast<DishPhase>(screen.nextButton->tag());
}

Eating::Eating(StepScreen& screen, float biteSize) : screen(&screen)
{
    // Below everything, so that it never shows in the scene itself.
    biteMask = screen.addChild(create<Sprite>("eating.png"), nowhere, -50);
    biteMask->setScale(biteSize * screen.scaleFactorMin);
    for (RenderTexture** snapshot : {&emptyPlateSnapshot, &dishSnapshot})
        *snapshot = addDishSnapshot(screen);
}

void Eating::awaitCamera()
{
    Button* camera = screen->nextButton;
    camera->setTag(static_cast<int>(DishPhase::Eating));
    camera->setEnabled(false);
    camera->setVisible(false);
    camera->setPicture("BT_camera.png");
}

void Eating::serve(Sprite* dishPlate, std::initializer_list<Node*> food, std::initializer_list<Node*> leftOut)
{
    plate = dishPlate;
    dropSign();
    AdmobHelper::hideAd();
    if (Node* banner = screen->childByTag(HouseBannerTag))
        banner->removeFromParent();
    freeze(food);
    saveDishPicture(*screen->parent(), leftOut);
}

// From above the screen onto the plate, where it bobs once and goes. Until then nothing can be eaten.
void Eating::dropSign()
{
    Sprite* sign =
        screen->addSprite("tap_to_eat.png", {plate->position().x, screen->onScreen(0, 1200).y}, 12);
    sign->setScale(0.9F * screen->scaleFactorMin);
    sign->setGlobalZ(1);
    sign->addSprite("tap_to_eat_rays.png", sign->centre(), -1)->run(forever(rotateBy(5, 360)));

    screen->TouchStatus(false);
    const Vec2 onPlate = plate->position();
    const Vec2 bob{0, 30 * screen->scaleFactorMin};
    sign->run(wait(1.5), moveTo(1, onPlate), moveTo(0.75, onPlate - bob), moveTo(0.75, onPlate + bob),
              moveTo(0.75, onPlate), hide(), screen->inputOn());
}

void Eating::freeze(std::initializer_list<Node*> food)
{
    snapshotDish(*dishSnapshot, *screen, *plate);
    for (Node* each : food)
        each->setVisible(false);
    snapshotDish(*emptyPlateSnapshot, *screen, *plate);
}

void Eating::touch(Vec2 point)
{
    if (phaseOf(*screen) != DishPhase::Eating || !plate || !plate->contains(point))
        return;
    screen->run(wait(0.3), call([this] { speak(); }));
    logLine("Count=%d", ++biteCount);
    audio().playEffect("eat_sound_effect.mp3");
    addParticles(screen, "biting.plist", point, 14);
    // Colour goes with the alpha, or the hole would glow with what was there.
    biteMask->setPosition(point);
    dishSnapshot->erase(*biteMask);
    revealCamera();
}

// What is said depends on how many bites have been taken by then, not by the bite that asks.
void Eating::speak() const
{
    constexpr const char* lines[] = {"yummy.mp3", "tasty.mp3", "my_favorite-02.mp3"};
    if (biteCount >= 1 && biteCount <= 3)
        audio().playEffect(lines[biteCount - 1]);
}

void Eating::revealCamera()
{
    Button* camera = screen->nextButton;
    if (biteCount < bitesForCamera || camera->isVisible() || cameraShown)
        return;
    cameraShown = true;
    camera->setEnabled(true);
    camera->run(wait(0.5), show(), call([camera] { randomFirework(camera); }), wait(1), praise());
}

void Eating::pressCamera()
{
    audio().stopAllEffects();
    audio().playEffect("camera.mp3");
    Button* camera = screen->nextButton;
    camera->setTag(static_cast<int>(DishPhase::Leaving));
    screen->TouchStatus(false);
    camera->run(screen->pulse(0.95), wait(0.001), screen->leave());
}

bool Eating::pressNext()
{
    switch (phaseOf(*screen)) {
    case DishPhase::Decorating:
        return false;
    case DishPhase::Eating:
        pressCamera();
        return true;
    case DishPhase::Leaving:
        return true;
    }
    return true;
}

} // namespace game
