#include "engine/actions/Actions.h"

#include "engine/scene/Sprite.h"

#include <limits>

namespace engine {
namespace {

// Sums of sixtieths miss whole seconds by a hair, which must not cost a frame.
constexpr double timeSlack = 1e-7;

Action instant(std::function<void(Node&)> effect)
{
    return {[effect = std::move(effect)](Node& node) -> Progress {
        return [effect, &node](Tick&) {
            effect(node);
            return true;
        };
    }};
}

// Takes the node along `path`, from a place at the start to one at the end, on top of whatever else
// moves it meanwhile. Alone it ends exactly on the path's end.
std::function<void(float)> travel(Node& node, std::function<Vec2(Vec2 from, float t)> path)
{
    return [&node, path = std::move(path), from = node.position(), drift = Vec2{},
            expected = node.position()](float t) mutable {
        drift += node.position() - expected;
        expected = path(from, t) + drift;
        node.setPosition(expected);
    };
}

// Plays `count` steps one after another, handing the time that each leaves to the next.
Action chain(std::size_t count, std::vector<Action> steps)
{
    const auto shared = std::make_shared<const std::vector<Action>>(std::move(steps));
    return {[count, shared](Node& node) -> Progress {
        return [count, shared, &node, done = std::size_t{0}, current = Progress()](Tick& tick) mutable {
            for (; done < count && !tick.isStopped; ++done) {
                const bool isFresh = !current;
                // An endless round that takes no time would run twice in a frame that opens with a tick
                // of none.
                if (isFresh && tick.seconds == 0 && count == std::numeric_limits<std::size_t>::max())
                    return false;
                const double before = tick.seconds;
                if (isFresh)
                    current = (*shared)[done % shared->size()].start(node);
                if (!current(tick))
                    return false;
                current = nullptr;
                // An endless round that takes no time would never give the frame back.
                if (isFresh && tick.seconds == before && count == std::numeric_limits<std::size_t>::max())
                    return false;
            }
            return true;
        };
    }};
}

} // namespace

float linear(float t)
{
    return t;
}

float easeOut(float t)
{
    return 1 - (1 - t) * (1 - t);
}

// A fall and three ever smaller hops, each a parabola about its own middle.
float bounceOut(float t)
{
    const float x = t * 2.75F;
    const auto hop = [x](float middle, float halfWidth) {
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    if (x < 1)
        return x * x;
    if (x < 2)
        return hop(1.5F, 0.5F);
    return x < 2.5F ? hop(2.25F, 0.25F) : hop(2.625F, 0.125F);
}

Action tween(double seconds, std::function<std::function<void(float)>(Node&)> begin)
{
    return {[seconds, begin = std::move(begin)](Node& node) -> Progress {
        return [seconds, apply = begin(node), elapsed = 0.0](Tick& tick) mutable {
            const double used = std::min(tick.seconds, seconds - elapsed);
            tick.seconds -= used;
            elapsed += used;
            const bool isOver = elapsed >= seconds - timeSlack;
            apply(isOver ? 1 : static_cast<float>(elapsed / seconds));
            return isOver;
        };
    }};
}

Action wait(double seconds)
{
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action moveTo(double seconds, Vec2 target, Ease ease)
{
    return tween(seconds, [=](Node& node) {
        return travel(node, [=](Vec2 from, float t) { return lerp(from, target, ease(t)); });
    });
}

Action moveBy(double seconds, Vec2 offset)
{
    return tween(seconds, [=](Node& node) {
        return travel(node, [=](Vec2 from, float t) { return from + offset * t; });
    });
}

Action jumpTo(double seconds, Vec2 target, float height, int jumps)
{
    return tween(seconds, [=](Node& node) {
        return travel(node, [=](Vec2 from, float t) {
            const float arc = std::fmod(t * static_cast<float>(jumps), 1.0F);
            return lerp(from, target, t) + Vec2{0, height * 4 * arc * (1 - arc)};
        });
    });
}

Action scaleTo(double seconds, float scale)
{
    return scaleTo(seconds, {scale, scale});
}

Action scaleTo(double seconds, Vec2 scale)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.scale()](float t) { node.setScale(lerp(from, scale, t)); };
    });
}

Action rotateTo(double seconds, float degrees)
{
    return tween(seconds, [=](Node& node) {
        // Whole turns that the node has made are not wound back.
        const float from = std::fmod(node.rotation(), 360.0F);
        return [=, &node](float t) { node.setRotation(std::lerp(from, degrees, t)); };
    });
}

Action rotateBy(double seconds, float degrees)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = std::fmod(node.rotation(), 360.0F)](float t) {
            node.setRotation(from + degrees * t);
        };
    });
}

Action tumbleBy(double seconds, float degrees)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.tumble()](float t) { node.setTumble(from + degrees * t); };
    });
}

Action fadeTo(double seconds, int opacity)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.opacity()](float t) {
            node.setOpacity(static_cast<int>(std::lerp(from, opacity, t)));
        };
    });
}

Action call(std::function<void()> callback)
{
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action show()
{
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide()
{
    return instant([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position)
{
    return instant([=](Node& node) { node.setPosition(position); });
}

Action flipX(bool flipped)
{
    return instant([=](Node& node) { dynamic_cast<Sprite&>(node).setFlippedX(flipped); });
}

Action picture(std::string name)
{
    return instant([name = std::move(name)](Node& node) { dynamic_cast<Sprite&>(node).setPicture(name); });
}

Action animate(double secondsEach, const std::vector<std::string>& pictures)
{
    std::vector<Action> steps;
    for (const std::string& name : pictures)
        steps.insert(steps.end(), {picture(name), wait(secondsEach)});
    return sequence(std::move(steps));
}

Action sequence(std::vector<Action> steps)
{
    const std::size_t count = steps.size();
    return chain(count, std::move(steps));
}

Action repeat(int times, Action step)
{
    return chain(static_cast<std::size_t>(times), {std::move(step)});
}

Action repeatForever(Action step)
{
    return chain(std::numeric_limits<std::size_t>::max(), {std::move(step)});
}

Action spawn(std::vector<Action> parts)
{
    return {[parts = std::move(parts)](Node& node) -> Progress {
        std::vector<Progress> running;
        running.reserve(parts.size());
        // Each in a sequence, so that it starts after the instant ones before it have acted.
        for (const Action& part : parts)
            running.push_back(sequence(part).start(node));
        return [running](Tick& tick) mutable {
            double left = tick.seconds;
            for (Progress& part : running) {
                if (Tick own = tick; part) {
                    if (part(own))
                        part = nullptr;
                    left = std::min(left, own.seconds);
                }
            }
            tick.seconds = left;
            return std::ranges::none_of(running,
                                        [](const Progress& part) { return static_cast<bool>(part); });
        };
    }};
}

} // namespace engine
