// A node that can take a touch for itself, before any layer hears of it. Points are in the world.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Touchable
{
public:
    virtual ~Touchable() = default;

    // Returns whether it takes the touch. Only then does it get the rest of it.
    virtual bool press(Vec2 point) = 0;
    // Returns true once the touch has become a drag of its own, which cancels it for what lies inside.
    virtual bool drag(Vec2 point) = 0;
    virtual void release(Vec2 point) = 0;
    virtual void cancel() = 0;
    // A scroller is offered a touch that a widget inside it took, and may turn it into a drag.
    virtual bool isScroller() const { return false; }
};

} // namespace engine
