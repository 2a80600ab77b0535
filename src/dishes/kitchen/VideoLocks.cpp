/*
 * Ties each item to a stored key and a badge. The stored value decides, and is read afresh each
 * time, so an item opens as soon as its key turns true, even before takeOffWatched() has hidden
 * the badge.
 */
#include "dishes/kitchen/VideoLocks.h"

#include "app/AdmobHelper.h"
#include "app/GameState.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/storage/Settings.h"

namespace game {
namespace {

bool isWatched(int key)
{
    return engine::settings().getBool(videoUnlockKey(key));
}

} // namespace

Button* VideoLocks::lock(Button* item, int key, Vec2 position, const std::string& badge)
{
    Button* sign = item->addChild(create<Button>(badge, [] {}), position, 10);
    sign->setEnabled(false);
    sign->setVisible(!isWatched(key));
    // These are bare pointers, so item and badge must live as long as the locks are used.
    locks.push_back({item, key, sign});
    return sign;
}

bool VideoLocks::asksForVideo(const Node& item)
{
    // Items are matched by address; one without a lock counts as open.
    const auto lock = std::ranges::find(locks, &item, &Lock::item);
    if (lock == locks.end() || isWatched(lock->key))
        return false;
    logLine("Tag=%d", item.tag());
    // The request takes no argument, so the key is left in the shared state first.
    state.requestVideoItemIndex = lock->key;
    AdmobHelper::loadAdcolony_Reward();
    return true;
}

bool VideoLocks::takeOffWatched()
{
    bool tookOff = false;
    for (const Lock& lock : locks) {
        // A hidden badge is skipped, so each unlocking is reported only once.
        if (lock.badge->isVisible() && isWatched(lock.key)) {
            lock.badge->setVisible(false);
            tookOff = true;
        }
    }
    return tookOff;
}

} // namespace game
