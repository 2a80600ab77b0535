// One pass of drawing nodes. It walks them in order, holds back the lifted ones until the end, and
// carries what a node imposes on its children: a clip or a warp. What it draws is held until the end
// of the pass, so that nothing under an opaque picture that fills the whole target is drawn.
#pragma once

#include "engine/render/Renderer.h"

#include <array>
#include <functional>

namespace engine {

class Node;

class Painter
{
public:
    // Moves every point of the pictures drawn under it, which are cut into cells for that.
    struct Warp
    {
        Vec2 cell;
        std::function<Vec2(Vec2)> move;
    };

    // Draws `root` and its children, as if its parent had the transform `parent`.
    static void paint(Renderer& renderer, const Node& root, const Transform& parent = {},
                      Blend blend = Blend::Normal);

    // Draws the `source` pixels of a texture; `toTarget` maps them to where they go.
    void picture(const Texture& texture, const Rect& source, const Transform& toTarget, Color tint);
    void quads(const Texture* texture, std::span<const Vertex> vertices, Blend quadBlend = Blend::Normal);

    void node(const Node& node, const Transform& parent);
    void clipped(const Rect& box, const std::function<void()>& draw);
    void warped(const Warp& with, const std::function<void()>& draw);

    // For a node's own content, which waits for the end of the pass when the node is lifted.
    void content(const Node& node, const Transform& world);

private:
    struct Draw
    {
        const Texture* texture;
        std::size_t firstVertex;
        std::size_t vertexCount;
        Blend blend;
        std::optional<Rect> clip;
    };

    Painter(Renderer& renderer, Blend blend) : renderer(renderer), blend(blend) {}

    bool fillsTheTarget(const Texture* texture, std::span<const Vertex> vertices, Blend quadBlend) const;
    void flush();

    Renderer& renderer;
    Blend blend;
    const Warp* warp = nullptr;
    std::vector<std::pair<const Node*, Transform>> lifted;
    std::vector<Draw> draws;
    std::vector<Vertex> vertices;
    std::size_t firstShown = 0;
};

// The corners of `source`, in the order that a quad needs them.
std::array<Vertex, 4> quadOf(const Rect& source, const Transform& toTarget, Color color);

} // namespace engine
