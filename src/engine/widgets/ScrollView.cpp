/*
 * Turns finger movement into one number, `scrolled`, and places the inner node from it. press
 * notes the point, drag follows the finger once it has moved far enough, and release or cancel
 * passes a speed to settle, which coasts or springs back by way of glideTo. Drags and glides both
 * write through setOffset, so whichever starts must first stop the actions on the inner node.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/actions/Actions.h"
#include "engine/core/Engine.h"
#include "engine/core/Services.h"
#include "engine/render/Painter.h"

#include <utility>

namespace engine {
namespace {

constexpr float dragThreshold = 14; // a small finger wobbles, and still means a tap
constexpr float overpull = 0.4F;    // how much of a drag beyond an end is followed
constexpr double restingTime = 0.1; // a finger that rested this long flings nothing
constexpr double coastingTime = 0.7;
constexpr double springTime = 0.3;
constexpr float farthestBounce = 60;

} // namespace

ScrollView::ScrollView(Direction direction, Vec2 viewSize, Vec2 contentSize)
    : direction(direction), inner(addChild(create<Node>()))
{
    // The view's size comes first, since setContentSize uses it as the smallest content size.
    setSize(viewSize);
    setContentSize(contentSize);
}

void ScrollView::setContentSize(Vec2 contentSize)
{
    inner->setSize({std::max(contentSize.x, size().x), std::max(contentSize.y, size().y)});
    // Even at an unchanged distance the content must be placed again, because its start depends on
    // its height. This also stops a glide under way.
    scrollTo(0, std::clamp(scrolled, 0.0F, range()));
}

float ScrollView::range() const
{
    // along() is negative for a horizontal size, hence the absolute value.
    return std::abs(along(inner->size() - size()));
}

// The content hangs from the view's upper left corner.
void ScrollView::setOffset(float offset)
{
    scrolled = offset;
    const Vec2 start{0, size().y - inner->size().y};
    inner->setPosition(start + (direction == Direction::Horizontal ? Vec2{-offset, 0} : Vec2{0, offset}));
}

void ScrollView::scrollTo(double seconds, float target)
{
    inner->stopAllActions();
    if (seconds > 0)
        glideTo(seconds, target, linear);
    else
        setOffset(target);
}

// Whatever ends beyond an end springs back.
void ScrollView::glideTo(double seconds, float target, Ease ease)
{
    const auto glide = [this](double duration, float to, Ease curve) {
        return tween(duration, [=, this](Node&) {
            // `from` is read when the tween calls this function, not when glideTo builds it, so
            // the spring can start from where the glide has ended.
            return [=, this, from = scrolled](float t) { setOffset(std::lerp(from, to, curve(t))); };
        });
    };
    // With range 500, a target of 540 is reached first, then the spring returns to 500. A target
    // within the range gets a second tween of no length.
    const float rest = std::clamp(target, 0.0F, range());
    inner->stopAllActions();
    inner->run(glide(seconds, target, ease), glide(rest == target ? 0 : springTime, rest, easeOut));
}

void ScrollView::settle(float speed)
{
    // Already beyond an end: a first glide of no length leaves only the spring.
    if (scrolled < 0 || scrolled > range())
        return glideTo(0, scrolled, linear);
    // Slowing evenly from `speed` covers half of what that speed would.
    const float coast = speed * static_cast<float>(coastingTime) / 2;
    const float target = std::clamp(scrolled + coast, -farthestBounce, range() + farthestBounce);
    // A coast cut short takes its share of the time. At 1000 points a second the coast is 350;
    // from 400 with range 500 the target is 560, so 160 of 350 takes 0.32 s. The test for 0 also
    // guards the division.
    if (coast != 0)
        glideTo(coastingTime * (target - scrolled) / coast, target, easeOut);
}

bool ScrollView::admitsTouch(Vec2 worldPoint) const
{
    return enabled && isVisible() && Rect{{}, size()}.contains(toLocal(worldPoint));
}

bool ScrollView::press(Vec2 point)
{
    // A glide under way goes on after the press; it stops when the drag passes the threshold.
    pressPoint = toLocal(point);
    isDragging = false;
    return draggable;
}

bool ScrollView::drag(Vec2 point)
{
    const float pulled = along(toLocal(point) - pressPoint);
    if (!enabled || !draggable || std::isnan(pulled))
        return isDragging;
    if (!isDragging) {
        if (std::abs(pulled) < dragThreshold)
            return false;
        isDragging = true;
        inner->stopAllActions();
        pressOffset = scrolled;
        fingerSpeed = 0;
    }

    const float wanted = pressOffset + pulled;
    // With range 500, a wanted offset of 600 shows as 540; within the range nothing changes.
    const float next = std::lerp(std::clamp(wanted, 0.0F, range()), wanted, overpull);
    // The lower bound keeps two moves at the same moment from dividing by zero; the upper one
    // limits a time left over from an earlier drag.
    const double elapsed = std::clamp(gameTime() - lastMoveTime, frameInterval, restingTime);
    // Averaging with the speed so far evens out jerks: from 0, a move of 5 points in 0.1 s gives
    // 25, not 50.
    fingerSpeed = std::lerp(fingerSpeed, (next - scrolled) / static_cast<float>(elapsed), 0.5F);
    lastMoveTime = gameTime();
    setOffset(next);
    return true;
}

void ScrollView::release(Vec2 /*point*/)
{
    // A press that never became a drag leaves the content alone.
    if (std::exchange(isDragging, false))
        settle(gameTime() - lastMoveTime > restingTime ? 0 : fingerSpeed);
}

void ScrollView::cancel()
{
    if (std::exchange(isDragging, false))
        settle(0);
}

void ScrollView::paint(Painter& painter, const Transform& world) const
{
    // Only the inner node is clipped; the view's own content is painted after it, on top.
    painter.clipped(world.apply(Rect{{}, size()}), [&] { painter.node(*inner, world); });
    painter.content(*this, world);
}

} // namespace engine
