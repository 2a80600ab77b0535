#include "engine/input/Input.h"

#include "engine/input/Touchable.h"
#include "engine/scene/Scenes.h"

#include <span>
#include <utility>

namespace engine {
namespace {

void collectLayers(Node& node, std::vector<std::shared_ptr<Layer>>& topmostFirst)
{
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child)
        collectLayers(**child, topmostFirst);
    if (auto* layer = dynamic_cast<Layer*>(&node))
        topmostFirst.push_back(share(layer));
}

// A widget that was switched off, hidden or removed under the finger must not fire.
bool isReachable(const Node* node, const Node* scene, Vec2 point)
{
    for (; node && node != scene; node = node->parent())
        if (!node->admitsTouch(point))
            return false;
    return node == scene;
}

} // namespace

void Input::touch(TouchPhase phase, Vec2 point, Finger finger)
{
    if (phase == TouchPhase::Began && !playing)
        playing = finger;
    else if (phase == TouchPhase::Began || playing != finger ||
             (phase == TouchPhase::Moved && point == lastPoint))
        return;

    lastPoint = point;
    if (phase == TouchPhase::Ended)
        playing.reset();
    if (phase == TouchPhase::Moved && !queue.empty() && queue.back().phase == TouchPhase::Moved)
        queue.pop_back();
    queue.push_back({phase, point});
}

void Input::releaseBackKey()
{
    queue.emplace_back();
}

void Input::dispatch(const Scenes& scenes)
{
    for (bool hasMoved = false; !queue.empty();) {
        const Event event = queue.front();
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
        cancelHolders(holders.size());
        touchedScene.reset();
        return;
    }

    if (event.phase == TouchPhase::Began) {
        touchedScene = share(scene);
        holders.clear();
        isTaken = offerToWidgets(*scene, event.point);
    }
    if (event.phase && touchedScene.lock().get() != scene)
        return;
    if (event.phase && isTaken)
        return passToHolders(*event.phase, event.point);

    std::vector<std::shared_ptr<Layer>> layers;
    collectLayers(*scene, layers);
    for (const auto& layer : layers) {
        if (scenes.isChanging() || !layer->parent())
            continue;
        if (!event.phase)
            layer->onKeyReleased();
        else if (layer->touchListener.enabled)
            layer->onTouch(*event.phase, event.point);
    }
}

bool Input::offerToWidgets(Node& node, Vec2 point)
{
    if (!node.admitsTouch(point))
        return false;
    const bool isTakenInside = std::any_of(node.children().rbegin(), node.children().rend(),
                                           [&](const auto& child) { return offerToWidgets(*child, point); });
    auto* widget = dynamic_cast<Touchable*>(&node);
    if (!widget || !widget->press(point))
        return isTakenInside;
    holders.push_back(share(&node));
    return true;
}

void Input::passToHolders(TouchPhase phase, Vec2 point)
{
    for (std::size_t i = 0; i < holders.size(); ++i) {
        const auto node = holders[i].lock();
        auto* widget = dynamic_cast<Touchable*>(node.get());
        if (!widget)
            continue;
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
    for (Weak<Node>& holder : std::span(holders).first(count))
        if (const auto widget = std::dynamic_pointer_cast<Touchable>(std::exchange(holder, {}).lock()))
            widget->cancel();
}

} // namespace engine
