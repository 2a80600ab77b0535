// The end of a dish's last screen. The decorated dish is frozen into a picture that covers one of its
// bare plate, and the whole scene is saved as the dish picture for the closing screen. A sign drops
// onto the plate; then each tap on the plate bites a hole into the frozen dish, through which the bare
// plate shows. After ten bites the Next button comes back as the camera, which leaves for the closing
// screen.
#pragma once

#include "dishes/step/StepScreen.h"
#include "engine/render/RenderTexture.h"

namespace game {

// Carried by the Next button's tag.
enum class DishPhase
{
    Decorating = 1,
    Eating,
    Leaving,
};

DishPhase phaseOf(const StepScreen& screen);

class Eating
{
public:
    static constexpr int bitesForCamera = 10;

    Eating() = default;
    // Made with the screen's first things, so that the frozen dish lies under all that moves over it.
    // `biteSize` is the bite's share of its picture, which only its opaque part counts.
    Eating(StepScreen& screen, float biteSize);

    // The Next button turns into the camera, hidden until enough has been eaten.
    void awaitCamera();
    // From now on a touch on the plate is a bite, even before the dish is served.
    void servesOn(Sprite* dishPlate) { plate = dishPlate; }
    // Freezes the dish, with the `food` on the `plate`, and saves the scene without `leftOut` as the dish
    // picture. The sign drops meanwhile; eating starts once it has landed.
    void serve(Sprite* plate, std::initializer_list<Node*> food, std::initializer_list<Node*> leftOut);
    // A touch that falls on the plate while eating is a bite.
    void touch(Vec2 point);
    // Every frame and after every bite: the camera shows once, when enough has been eaten.
    void revealCamera();
    // Off to the closing screen.
    void pressCamera();
    // What the Next button does after the decorating: it is the camera, and then does nothing more.
    // False while the player still decorates.
    bool pressNext();

    int biteCount = 0;

private:
    void dropSign();
    void freeze(std::initializer_list<Node*> food);
    void speak() const;

    StepScreen* screen = nullptr;
    Sprite* plate = nullptr;
    Sprite* biteMask = nullptr;
    RenderTexture* emptyPlateSnapshot = nullptr;
    RenderTexture* dishSnapshot = nullptr;
    bool cameraShown = false;
};

} // namespace game
