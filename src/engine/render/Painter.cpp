/*
 * Records what a tree of nodes draws and sends it to the renderer at the end of the pass. Nodes
 * call back into the painter, and their pictures become vertices in one shared list, with a draw
 * entry for each batch that keeps its blend and the clip of that moment. Contents with a positive
 * global z are put aside and added after the tree, lowest first. The flush then replays the
 * entries, starting from the last one found to cover the whole target.
 */
#include "engine/render/Painter.h"

#include "engine/core/Services.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

// Goes round from the corner of least x and y: (0,0), (w,0), (w,h), (0,h) for a source at the
// origin. Corners 0 and 2 are thus opposite, which both the triangles in drawQuads and the test in
// fillsTheTarget build on.
std::array<Vertex, 4> quadOf(const Rect& source, const Transform& toTarget, Color color)
{
    const auto corner = [&](float x, float y) { return Vertex{toTarget.apply(Vec2{x, y}), color, {x, y}}; };
    return {corner(source.min.x, source.min.y), corner(source.max.x, source.min.y),
            corner(source.max.x, source.max.y), corner(source.min.x, source.max.y)};
}

void Painter::paint(Renderer& renderer, const Node& root, const Transform& parent, Blend blend)
{
    // Pictures still loading have no handle and are not yet marked opaque, so they must be
    // completed before any draw is recorded or judged as covering.
    textures().finishLoading();
    Painter painter(renderer, blend);
    painter.node(root, parent);
    // The sort is stable, so contents of equal global z keep the order in which the tree was
    // walked. They then go straight to paintContent, because content() would only put them aside
    // again.
    std::ranges::stable_sort(painter.lifted, {}, [](const auto& entry) { return entry.first->globalZ(); });
    for (const auto& [node, world] : painter.lifted)
        node->paintContent(painter, world);
    painter.flush();
}

void Painter::flush()
{
    // The outer clip is taken off so that the device agrees with the empty `clip` below; from
    // there the clip is set only when it changes. Nothing of the outer clip is lost, since each
    // draw recorded the one that held for it.
    const auto outerClip = renderer.setClip(std::nullopt);
    std::optional<Rect> clip;
    for (const Draw& draw : std::span(draws).subspan(firstShown)) {
        if (draw.clip != clip)
            renderer.setClip(clip = draw.clip);
        renderer.drawQuads(draw.texture, std::span(vertices).subspan(draw.firstVertex, draw.vertexCount),
                           draw.blend);
    }
    renderer.setClip(outerClip);
}

void Painter::node(const Node& node, const Transform& parent)
{
    // A scale of zero on either axis flattens the node, so it is left out together with whatever
    // its paint would have drawn.
    if (node.isVisible() && node.scale().x != 0 && node.scale().y != 0)
        node.paint(*this, parent * node.toParent());
}

void Painter::content(const Node& node, const Transform& world)
{
    if (node.opacity() == 0)
        return;
    if (node.globalZ() > 0)
        lifted.emplace_back(&node, world);
    else
        node.paintContent(*this, world);
}

void Painter::picture(const Texture& texture, const Rect& source, const Transform& toTarget, Color tint)
{
    // A picture squeezed flat covers no pixel, yet each draw costs the device a pass of its own.
    const Rect onTarget = toTarget.apply(source);
    if (onTarget.size().x == 0 || onTarget.size().y == 0 || !onTarget.intersects(renderer.reach()))
        return;
    // Replacing skips the blending, which gives the same result only if every source pixel is
    // opaque; a tint with alpha 254 is already enough to need Normal.
    const Blend pictureBlend = texture.isOpaque && tint.a == 255 ? Blend::Replace : Blend::Normal;
    if (!warp)
        return quads(&texture, quadOf(source, toTarget, tint), pictureBlend);

    // One more than the whole cells that fit, so there is at least one column and none is wider
    // than a cell: 100 across with cells of 30 gives 4 columns of 25.
    const int columns = static_cast<int>(onTarget.size().x / warp->cell.x) + 1;
    const int rows = static_cast<int>(onTarget.size().y / warp->cell.y) + 1;
    const auto gridPoint = [&](int column, int row) {
        return source.min + source.size() * Vec2{1.0 * column / columns, 1.0 * row / rows};
    };
    // The grid is laid over the source, and each corner is moved only after it is mapped to the
    // target, so the warp works in target points. Neighbouring cells work out their shared corners
    // alike and so stay joined.
    std::vector<Vertex> cells;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            for (const Vertex& corner :
                 quadOf({gridPoint(column, row), gridPoint(column + 1, row + 1)}, toTarget, tint))
                cells.push_back({warp->move(corner.position), corner.color, corner.texel});
    quads(&texture, cells, pictureBlend);
}

void Painter::quads(const Texture* texture, std::span<const Vertex> quadVertices, Blend quadBlend)
{
    // A pass painted with another blend than Normal, such as Erase, forces it on everything; only
    // a Normal pass lets each picture choose.
    const Blend drawBlend = blend == Blend::Normal ? quadBlend : blend;
    // Taken before the entry is added, so the index is that of the covering draw itself, which is
    // still drawn.
    if (fillsTheTarget(texture, quadVertices, drawBlend))
        firstShown = draws.size();
    // The entry holds an index and not a pointer, because the vertex list may move in memory as it
    // grows.
    draws.push_back({texture, vertices.size(), quadVertices.size(), drawBlend, renderer.clipBox()});
    vertices.insert(vertices.end(), quadVertices.begin(), quadVertices.end());
}

// An upright quad that replaces every pixel of the target, so that nothing drawn before it shows.
bool Painter::fillsTheTarget(const Texture* texture, std::span<const Vertex> quadVertices,
                             Blend drawBlend) const
{
    // A clip leaves pixels outside it, and a texture without a handle draws nothing at all, so
    // neither may hide what came before. No texture at all is fine: that is plain colour.
    if (drawBlend != Blend::Replace || warp || renderer.clipBox() || quadVertices.size() != 4 ||
        (texture && !texture->handle))
        return false;
    // Opposite corners span the box. Mirroring or a quarter turn can swap which is the lower one,
    // hence the min and max below; any other tilt puts corners 1 and 3 off the box and fails
    // isCorner.
    const Vec2 low = quadVertices[0].position;
    const Vec2 high = quadVertices[2].position;
    const auto isCorner = [&](Vec2 point) {
        return (point.x == low.x || point.x == high.x) && (point.y == low.y || point.y == high.y);
    };
    const Rect box{{std::min(low.x, high.x), std::min(low.y, high.y)},
                   {std::max(low.x, high.x), std::max(low.y, high.y)}};
    const Rect target = renderer.reach();
    return std::ranges::all_of(quadVertices, isCorner, &Vertex::position) &&
           quadVertices[1].position != low && quadVertices[1].position != high &&
           quadVertices[1].position != quadVertices[3].position && box.min.x <= target.min.x &&
           box.min.y <= target.min.y && box.max.x >= target.max.x && box.max.y >= target.max.y;
}

void Painter::clipped(const Rect& box, const std::function<void()>& draw)
{
    // Cut to what can be reached now, so a nested clip can narrow the outer one but never widen
    // it. With a reach of 0 to 100, a box from 80 to 150 becomes 80 to 100.
    const Rect inside{renderer.reach().clamp(box.min), renderer.reach().clamp(box.max)};
    if (inside.size().x < 1 || inside.size().y < 1)
        return;
    const auto outer = renderer.setClip(inside);
    draw();
    renderer.setClip(outer);
}

void Painter::warped(const Warp& with, const std::function<void()>& draw)
{
    // An inner warp takes the place of the outer one and is not combined with it. Points are moved
    // while `draw` runs, so `with` need not outlive this call.
    const Warp* outer = std::exchange(warp, &with);
    draw();
    warp = outer;
}

} // namespace engine
