// A node whose children ripple while it runs the waves() action, and lie flat otherwise.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Waves
{
    double seconds = 1;
    Vec2 tiles;          // columns and rows over the whole screen
    float count = 1;     // swings in those seconds
    float amplitude = 0; // from crest to trough
};

// For a WaveGrid only. Of several that run at once, the latest shows.
Action waves(const Waves& shape);

class WaveGrid : public Node
{
public:
    void paint(Painter& painter, const Transform& world) const override;

private:
    friend Action waves(const Waves& shape);

    // Each belongs to its running action, and goes when that ends or is stopped.
    std::vector<std::weak_ptr<const Waves>> running;
};

} // namespace engine
