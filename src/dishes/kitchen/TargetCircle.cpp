/*
 * Adapts an ordinary Drag by filling in its onMove and onRelease, so that a circle test on the
 * probe decides the drop.
 */
#include "dishes/kitchen/TargetCircle.h"

namespace game {

bool touchesCircle(const Rect& box, Vec2 centre, float radius)
{
    // A centre inside the box clamps to itself, at distance 0. For a box from (0, 0) to (10, 10)
    // and a centre at (13, 14), the nearest point is (10, 10), 5 away.
    return (box.clamp(centre) - centre).length() <= radius;
}

Drag ontoCircle(StepScreen& screen, Drag drag, float radius)
{
    drag.probe = Vec2{};
    drag.returnTime = 0.75;
    // Target and onDrop are copied here, so the caller must have set them before this call.
    drag.onMove = [&screen, target = drag.target, radius, onDrop = drag.onDrop] {
        screen.followFinger();
        if (touchesCircle(screen.dragProbe->boundingBox(), target->position(), radius)) {
            screen.acceptDrop();
            onDrop();
        }
    };
    drag.onRelease = [&screen] {
        screen.returnTool();
        audio().playEffect("tool_back_to_place.mp3");
    };
    return drag;
}

} // namespace game
