/*
 * Tracks one finger from press to release, shows the press by scaling the picture, and runs the
 * callback if the finger lifts while the button still accepts the point.
 */
#include "engine/widgets/Button.h"

namespace engine {

Button::Button(const std::string& pictureName, std::function<void()> onClick)
    : Sprite(pictureName), onClick(std::move(onClick))
{
}

bool Button::accepts(Vec2 point) const
{
    return enabled && isVisible() && Rect{{}, size()}.contains(toLocal(point));
}

bool Button::press(Vec2 point)
{
    isPressed = accepts(point);
    return isPressed;
}

bool Button::drag(Vec2 point)
{
    // Sliding off the button ends the pressed look and sliding back restores it; neither decides
    // the click, since release tests its own point.
    isPressed = accepts(point);
    return false;
}

void Button::release(Vec2 point)
{
    isPressed = false;
    // The callback comes last, after isPressed is reset, and nothing of the button is used after
    // it.
    if (accepts(point))
        onClick();
}

void Button::paintContent(Painter& painter, const Transform& world) const
{
    // The shift keeps the centre still: with zoom 0.1, a centre at 50 scales to 55 and moves back
    // by 5.
    const float growth = isPressed ? zoom : 0;
    Sprite::paintContent(painter, world * Transform::of(centre() * -growth, 0, {1 + growth, 1 + growth}));
}

Button* Menu::addItem(const std::string& pictureName, Vec2 position, std::function<void()> onClick)
{
    auto* item = addChild(create<Button>(pictureName, std::move(onClick)), position);
    item->setZoom(0);
    return item;
}

} // namespace engine
