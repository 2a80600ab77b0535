// A node of the visible size that hears touches and the back key. It lies at (0, 0) and turns and
// scales about its centre.
#pragma once

#include "engine/core/Services.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TouchPhase
{
    Began,
    Moved,
    Ended,
};

class Layer : public Node
{
public:
    Layer() { setSize(visibleSize()); }

    // While enabled, the layer gets every touch that no button took, wherever it falls.
    struct
    {
        bool enabled = true;
    } touchListener;

    virtual void onTouch(TouchPhase /*phase*/, Vec2 /*worldPoint*/) {}
    virtual void onKeyReleased() {}

    Transform toParent() const override
    {
        return Transform::of(centre()) * Node::toParent() * Transform::of(centre() * -1);
    }
};

} // namespace engine
