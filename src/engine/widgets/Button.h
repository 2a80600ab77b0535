// A sprite that calls back when it is pressed and released inside.
#pragma once

#include "engine/input/Touchable.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Button : public Sprite, public Touchable
{
public:
    Button(const std::string& pictureName, std::function<void()> onClick);

    // A disabled button lets touches through to what lies beneath.
    void setEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }
    // How much its picture grows under the finger.
    void setZoom(float share) { zoom = share; }

    bool press(Vec2 point) override;
    bool drag(Vec2 point) override;
    void release(Vec2 point) override;
    void cancel() override { isPressed = false; }
    void paintContent(Painter& painter, const Transform& world) const override;

private:
    bool accepts(Vec2 point) const;

    std::function<void()> onClick;
    float zoom = 0.1F;
    bool enabled = true;
    bool isPressed = false;
};

// Buttons that are switched on and off together. It lies at its parent's origin.
class Menu : public Node
{
public:
    // The item keeps its looks under the finger.
    Button* addItem(const std::string& pictureName, Vec2 position, std::function<void()> onClick);

    void setEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }

    bool admitsTouch(Vec2 /*worldPoint*/) const override { return enabled && isVisible(); }

private:
    bool enabled = true;
};

} // namespace engine
