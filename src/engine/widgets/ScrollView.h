// A window onto a larger content node that the finger drags along one axis, with inertia and a bounce
// at the ends. It stands by its lower left corner, and starts at the content's left or top.
#pragma once

#include "engine/input/Touchable.h"
#include "engine/scene/Node.h"

namespace engine {

class ScrollView : public Node, public Touchable
{
public:
    enum class Direction
    {
        Horizontal,
        Vertical,
    };

    ScrollView(Direction direction, Vec2 viewSize, Vec2 contentSize);

    // The parent of what scrolls.
    Node* content() const { return inner; }
    // Keeps the distance scrolled, as far as the new size allows.
    void setContentSize(Vec2 contentSize);

    // Off: the finger cannot drag it, but its buttons still work.
    void setDraggable(bool on) { draggable = on; }
    // Off: neither it nor anything in it takes a touch.
    void setEnabled(bool on) { enabled = on; }

    // How far it has scrolled from the start, and how far it can.
    float offset() const { return scrolled; }
    float range() const;
    // At constant speed; it replaces any scroll under way. In 0 s it is there at once.
    void scrollTo(double seconds, float target);

    bool press(Vec2 point) override;
    bool drag(Vec2 point) override;
    void release(Vec2 point) override;
    void cancel() override;
    bool isScroller() const override { return true; }
    bool admitsTouch(Vec2 worldPoint) const override;
    void paint(Painter& painter, const Transform& world) const override;

protected:
    void glideTo(double seconds, float target, float (*ease)(float));
    // The finger has let go, at this speed in points a second.
    virtual void settle(float speed);

private:
    float along(Vec2 vector) const { return direction == Direction::Horizontal ? -vector.x : vector.y; }
    void setOffset(float offset);

    Direction direction;
    Node* inner = nullptr;
    float scrolled = 0;
    bool draggable = true;
    bool enabled = true;

    Vec2 pressPoint;
    float pressOffset = 0;
    bool isDragging = false;
    float fingerSpeed = 0;
    double lastMoveTime = 0;
};

} // namespace engine
