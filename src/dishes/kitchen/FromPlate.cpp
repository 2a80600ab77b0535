/*
 * Turns items lying on a plate into gestures for the stage. One function wraps a ready drag with
 * lifting and gliding back, while the other two call the caller's maker once for each visible
 * item, differing only in order.
 */
#include "dishes/kitchen/FromPlate.h"

namespace game {

Drag fromPlate(StepScreen& screen, Drag drag, int heldZ)
{
    Sprite* item = drag.tool;
    drag.onPick = [item, heldZ, alsoOnPick = std::move(drag.onPick)] {
        item->setZ(heldZ);
        if (alsoOnPick)
            alsoOnPick();
    };
    // The resting z is read while the drag is built, so build it before the item is lifted. It is
    // restored only after the glide, and any earlier onRelease is replaced.
    drag.onRelease = [&screen, item, restZ = item->z(), rest = drag.rest, seconds = drag.returnTime] {
        screen.lockAfterMiss();
        item->run(moveTo(seconds, rest), call([item, restZ] { item->setZ(restZ); }), screen.arm());
    };
    return drag;
}

std::vector<Gesture> topFirst(std::span<Sprite* const> items, const std::function<Drag(int index)>& drag)
{
    std::vector<Gesture> drags;
    for (int index = static_cast<int>(items.size()) - 1; index >= 0; --index)
        if (items[index]->isVisible())
            drags.emplace_back(drag(index));
    return drags;
}

std::vector<Gesture> inTurn(std::span<Sprite* const> items, const std::function<Drag(int index)>& drag)
{
    std::vector<Gesture> drags;
    for (int index = 0; index < std::ssize(items); ++index)
        if (items[index]->isVisible())
            drags.emplace_back(drag(index));
    return drags;
}

} // namespace game
