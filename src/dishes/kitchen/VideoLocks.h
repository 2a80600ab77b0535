// Items that open only once the player has watched a video for them. A lock is a badge on its item
// that lets touches through to it, and belongs to a stored key that the host's reward turns true.
// Rewards come whenever the host likes, so the screen looks for them every frame.
#pragma once

#include "engine/widgets/Button.h"

#include <string>
#include <vector>

namespace game {

using namespace engine;

class VideoLocks
{
public:
    // Puts a badge on the item, shown unless the video for its key has been watched already.
    Button* lock(Button* item, int key, Vec2 position, const std::string& badge = "video_btn.png");

    // When the item is still locked, asks the host for its video and returns true; the item's tag goes
    // to the log.
    bool asksForVideo(const Node& item);
    // Takes off the badges whose videos have been watched since. True when it took off any.
    bool takeOffWatched();

private:
    struct Lock
    {
        const Node* item;
        int key;
        Button* badge;
    };

    std::vector<Lock> locks;
};

} // namespace game
