/*
 * Takes touches and back keys into a queue and hands them to the current scene in order. touch()
 * filters fingers and merges moves as they arrive; dispatch() later passes each event to
 * deliver(). There a new touch is offered down the tree, and whether a widget took it decides,
 * until the next one begins, if its events go to `holders` or to the layers. Handlers may change
 * the tree, so nodes are kept as weak handles or shared ones, and are checked again before use.
 */
#include "engine/input/Input.h"

#include "engine/input/Touchable.h"
#include "engine/scene/Scenes.h"

#include <functional>
#include <span>
#include <utility>

namespace engine {
namespace {

// Visits the children and the node itself from the topmost down, and stops at the first visit that
// returns true. Children below z 0 lie behind their parent.
bool topmostFirst(Node& node, const std::function<bool(Node&)>& visitChild,
                  const std::function<bool()>& visitSelf)
{
    // The children must be in ascending z: the first one below 0 ends the pass in front of the
    // node.
    const auto& children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->z() >= 0; ++child)
        if (visitChild(**child))
            return true;
    if (visitSelf())
        return true;
    for (; child != children.rend(); ++child)
        if (visitChild(**child))
            return true;
    return false;
}

void collectLayers(Node& node, std::vector<std::shared_ptr<Layer>>& found)
{
    topmostFirst(
        node,
        [&](Node& child) {
            collectLayers(child, found);
            return false;
        },
        [&] {
            if (auto* layer = dynamic_cast<Layer*>(&node))
                found.push_back(share(layer));
            return false;
        });
}

// A widget that was switched off, hidden or removed under the finger must not fire.
bool isReachable(const Node* node, const Node* scene, Vec2 point)
{
    // A node that was taken out of the scene runs out of parents, and the walk ends at null
    // instead of the scene.
    for (; node && node != scene; node = node->parent())
        if (!node->admitsTouch(point))
            return false;
    return node == scene;
}

bool isInScene(const Node& node, const Node* scene)
{
    const Node* above = &node;
    while (above && above != scene)
        above = above->parent();
    return above != nullptr;
}

} // namespace

void Input::touch(TouchPhase phase, Vec2 point, Finger finger)
{
    // A finger is accepted only by its beginning, so moves and ends of the others fall through to
    // the return.
    if (phase == TouchPhase::Began && !playing)
        playing = finger;
    else if (phase == TouchPhase::Began || playing != finger ||
             (phase == TouchPhase::Moved && point == lastPoint))
        return;

    lastPoint = point;
    // Freed on arrival, not on delivery, so a new touch can queue up behind this end.
    if (phase == TouchPhase::Ended)
        playing.reset();
    // Only neighbouring moves merge. Began, Moved to A, Moved to B becomes Began, Moved to B.
    if (phase == TouchPhase::Moved && !queue.empty() && queue.back().phase == TouchPhase::Moved)
        queue.pop_back();
    queue.push_back({phase, point});
}

void Input::releaseBackKey()
{
    // An event without a phase is the back key.
    queue.emplace_back();
}

void Input::dispatch(const Scenes& scenes)
{
    for (bool hasMoved = false; !queue.empty();) {
        const Event event = queue.front();
        // The second move stays in the queue with all that follows it, which keeps the order. Of
        // Moved, Ended, Began, Moved, the first three go out now and the last waits for the next
        // frame.
        if (event.phase == TouchPhase::Moved && std::exchange(hasMoved, true))
            return;
        queue.pop_front();
        deliver(event, scenes);
    }
}

void Input::deliver(const Event& event, const Scenes& scenes)
{
    Scene* scene = scenes.current();
    if (!scene || scenes.isChanging()) {
        // The event is dropped, and with `touchedScene` empty the rest of the touch is ignored
        // once the scene has settled.
        cancelHolders(holders.size());
        touchedScene.reset();
        return;
    }

    if (event.phase == TouchPhase::Began) {
        touchedScene = share(scene);
        holders.clear();
        isTaken = offerToWidgets(*scene, event.point);
    }
    // A touch that began in another scene does not carry over into this one.
    if (event.phase && touchedScene.lock().get() != scene)
        return;
    if (event.phase && isTaken)
        return passToHolders(*event.phase, event.point);

    std::vector<std::shared_ptr<Layer>> layers;
    collectLayers(*scene, layers);
    for (const auto& layer : layers) {
        // An earlier layer's handler may have started a scene change or removed this layer.
        if (scenes.isChanging() || !isInScene(*layer, scene))
            continue;
        if (!event.phase)
            layer->onKeyReleased();
        else if (layer->touchListener.enabled)
            layer->onTouch(*event.phase, event.point);
    }
}

bool Input::offerToWidgets(Node& node, Vec2 point)
{
    // A node that does not admit the touch shuts out everything below it as well.
    if (!node.admitsTouch(point))
        return false;
    auto* widget = dynamic_cast<Touchable*>(&node);
    return topmostFirst(
        node,
        [&](Node& child) {
            // The child's call adds its holders first, which puts the innermost at the front.
            if (!offerToWidgets(child, point))
                return false;
            // A scroller round the widget that took it may still make a drag of it.
            if (widget && widget->isScroller() && widget->press(point))
                holders.push_back(share(&node));
            return true;
        },
        [&] {
            if (!widget || !widget->press(point))
                return false;
            holders.push_back(share(&node));
            return true;
        });
}

void Input::passToHolders(TouchPhase phase, Vec2 point)
{
    for (std::size_t i = 0; i < holders.size(); ++i) {
        // Held through the callback, in case the widget removes itself.
        const auto node = holders[i].lock();
        auto* widget = dynamic_cast<Touchable*>(node.get());
        if (!widget)
            continue;
        // With a button at 0 and its scroller at 1, a drag by the scroller cancels the button,
        // while holders further out still hear the move.
        if (phase == TouchPhase::Moved && widget->drag(point))
            cancelHolders(i);
        else if (phase == TouchPhase::Ended && isReachable(node->parent(), touchedScene.lock().get(), point))
            widget->release(point);
        else if (phase == TouchPhase::Ended)
            widget->cancel();
    }
    if (phase == TouchPhase::Ended)
        holders.clear();
}

void Input::cancelHolders(std::size_t count)
{
    // The handle is emptied before cancel() runs, so a widget is not cancelled twice or given
    // later events of this touch.
    for (Weak<Node>& holder : std::span(holders).first(count))
        if (const auto widget = std::dynamic_pointer_cast<Touchable>(std::exchange(holder, {}).lock()))
            widget->cancel();
}

} // namespace engine
