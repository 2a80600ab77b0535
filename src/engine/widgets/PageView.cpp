/*
 * Lays pages out in a row inside the scrolling content and makes each drag end on a whole page.
 * The base class follows the finger and calls settle when it lets go; settle picks a neighbour or
 * the same page, and scrollToPage stores it and starts the glide. The dots are drawn from that
 * stored page, not from the offset, so they switch as the glide starts.
 */
#include "engine/widgets/PageView.h"

#include "engine/actions/Actions.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr double turningTime = 0.4;
constexpr float dotRadius = 9;
constexpr float dotSpacing = 32;

// A fan of thin quads, with a rim that fades out so that the edge is smooth.
void addDot(std::vector<Vertex>& quads, const Transform& toTarget, float radius, Color color)
{
    constexpr int slices = 20;
    const auto rim = [&](int slice, float distance, Color shade) {
        const float angle = 2 * pi * static_cast<float>(slice) / slices;
        return Vertex{toTarget.apply(Vec2{std::cos(angle), std::sin(angle)} * distance), shade, {}};
    };
    // Each of the 20 slices spans 18 degrees and adds two quads: a triangle with the centre given
    // twice, then a strip one unit wide that fades to transparent.
    for (int i = 0; i < slices; ++i) {
        const Vertex first = rim(i, radius, color);
        const Vertex second = rim(i + 1, radius, color);
        quads.insert(quads.end(), {rim(i, 0, color), first, second, rim(i, 0, color)});
        quads.insert(quads.end(),
                     {first, rim(i, radius + 1, transparent), rim(i + 1, radius + 1, transparent), second});
    }
}

} // namespace

PageView::PageView(Vec2 pageSize) : ScrollView(Direction::Horizontal, pageSize, pageSize)
{
    // The content starts as large as the view, so there is nothing to scroll until a second page
    // arrives.
    indicator.position = {pageSize.x / 2, 2 * dotRadius};
}

Node* PageView::addPage()
{
    // The position is worked out before the child is added, so pageCount() still counts the older
    // pages: with two pages 768 wide, the third starts at 1536. The content size below then counts
    // the new one too.
    Node* added = content()->addChild(create<Node>(), size() * Vec2{pageCount(), 0});
    added->setSize(size());
    setContentSize(size() * Vec2{pageCount(), 1});
    return added;
}

void PageView::scrollToPage(int index)
{
    if (index < 0 || index >= pageCount())
        return;
    // The current page is accepted as well, which is how settle brings a short drag back into
    // place.
    page = index;
    glideTo(turningTime, size().x * static_cast<float>(page), easeOut);
}

// A flick, or a drag of a quarter page, turns one page.
void PageView::settle(float speed)
{
    // The speed counts as 0.2 s of further travel. On page 1 of width 768, offset 900 at rest
    // gives 0.17 and stays; at 500 points a second it gives 0.30 and turns.
    const float pull = (offset() + speed * 0.2F) / size().x - static_cast<float>(page);
    const int turn = std::abs(pull) < 0.25F ? 0 : static_cast<int>(std::copysign(1, pull));
    // With no pages the clamp yields 0, which scrollToPage turns down.
    scrollToPage(std::clamp(page + turn, 0, std::max(0, pageCount() - 1)));
}

void PageView::paintContent(Painter& painter, const Transform& world) const
{
    std::vector<Vertex> quads;
    for (int i = 0; i < pageCount(); ++i) {
        // Centres the row on the indicator's position: three pages give -32, 0 and 32.
        const Vec2 along{(i - (pageCount() - 1) / 2.0) * dotSpacing, 0};
        const Transform toTarget = world * Transform::of(indicator.position + along);
        // The wider dark disc goes in first, so that it lies under the dot as an outline.
        addDot(quads, toTarget, dotRadius + 2, black.faded(90));
        addDot(quads, toTarget, dotRadius, i == page ? indicator.current : indicator.others);
    }
    painter.quads(nullptr, quads);
}

} // namespace engine
