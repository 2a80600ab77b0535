// Queues touches and the back key, and delivers them to the running scene once a frame.
//
// One finger plays; others are ignored while it is down. The topmost widget under it, and the
// scrollers round that widget, take the touch and keep it. A touch that none takes goes to every
// listening layer, topmost first. Nothing is delivered while the scene changes.
#pragma once

#include "engine/scene/Layer.h"

#include <cstdint>
#include <deque>

namespace engine {

class Scenes;

class Input
{
public:
    using Finger = std::int64_t;

    void touch(TouchPhase phase, Vec2 point, Finger finger = 0);
    void releaseBackKey();

    // Delivers at most one move, because dials and stirring count them.
    void dispatch(const Scenes& scenes);

private:
    struct Event
    {
        std::optional<TouchPhase> phase; // none for the back key
        Vec2 point;
    };

    void deliver(const Event& event, const Scenes& scenes);
    bool offerToWidgets(Node& node, Vec2 point);
    void passToHolders(TouchPhase phase, Vec2 point);
    void cancelHolders(std::size_t count);

    std::deque<Event> queue;
    std::optional<Finger> playing;
    Vec2 lastPoint;

    Weak<Node> touchedScene;
    std::vector<Weak<Node>> holders; // innermost first
    bool isTaken = false;
};

} // namespace engine
