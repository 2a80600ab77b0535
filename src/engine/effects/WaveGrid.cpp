/*
 * Draws a node's children through a warp of two crossed sine waves while an action lasts. waves()
 * gives the tween a step that owns the shape and leaves a weak handle in `running`; paint() uses
 * the newest handle still alive. The end of the action thus flattens the picture without any call
 * to the node.
 */
#include "engine/effects/WaveGrid.h"

#include "engine/actions/Actions.h"
#include "engine/core/Services.h"
#include "engine/render/Painter.h"

namespace engine {

Action waves(const Waves& shape)
{
    return tween(shape.seconds, [shape](Node& node) {
        // Throws std::bad_cast when the node is not a WaveGrid.
        auto& running = dynamic_cast<WaveGrid&>(node).running;
        std::erase_if(running, [](const auto& other) { return other.expired(); });
        const auto own = std::make_shared<const Waves>(shape);
        running.push_back(own);
        // Does nothing but keep the shape alive as long as the tween holds it.
        return [own](float) {};
    });
}

void WaveGrid::paint(Painter& painter, const Transform& world) const
{
    const auto latest =
        std::find_if(running.rbegin(), running.rend(), [](const auto& each) { return !each.expired(); });
    if (latest == running.rend())
        return Node::paint(painter, world);

    // The phase is the clock's, so a new wave takes over from the last without a jump.
    const Waves shape = *latest->lock();
    // Wrapped as a double before it is narrowed, or a long game time would lose its fraction. With
    // 2 swings in 4 seconds, time 3 gives 1.5, wrapped to 0.5, a phase of pi.
    const auto phase = 2 * pi * static_cast<float>(std::fmod(gameTime() * shape.count / shape.seconds, 1.0));
    const auto ripple = [&](Vec2 point) {
        constexpr float radiansPerPoint = 0.012F;
        return point + Vec2{std::sin(phase + point.y * radiansPerPoint),
                            std::sin(phase + point.x * radiansPerPoint)} *
                           (shape.amplitude / 2);
    };
    const Vec2 cell{visibleSize().x / shape.tiles.x, visibleSize().y / shape.tiles.y};
    painter.warped({cell, ripple}, [&] { Node::paint(painter, world); });
}

} // namespace engine
