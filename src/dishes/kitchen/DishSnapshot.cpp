#include "dishes/kitchen/DishSnapshot.h"

namespace game {

RenderTexture* addDishSnapshot(StepScreen& screen)
{
    auto* snapshot = screen.addChild(create<RenderTexture>(visibleSize()), 10);
    snapshot->setVisible(false);
    return snapshot;
}

// Opaque, so that the live plate beneath it shows nowhere.
void snapshotDish(RenderTexture& snapshot, const StepScreen& screen, const Node& plate)
{
    snapshot.setVisible(true);
    snapshot.clear({0, 0, 0, 255});
    snapshot.draw({screen.bgSprite, screen.tableSprite, &plate});
}

} // namespace game
