// The words that scripts are written in: node->run(wait(0.5), show(), moveTo(1, there), call(done)).
// Times are seconds, angles degrees clockwise, points in the parent's space.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

#include <concepts>
#include <string>

namespace engine {

// Maps the share of the time gone to the share of the way gone.
using Ease = float (*)(float);
float linear(float t);
float easeOut(float t);
float bounceOut(float t);

// `begin` looks at the node and returns what to do with each share of the time, the last being 1.
Action tween(double seconds, std::function<std::function<void(float)>(Node&)> begin);

Action wait(double seconds);
// Whole seconds. Without it, wait(0) would be as near to the C library's wait(int*) as to this one.
template <std::integral Whole>
Action wait(Whole seconds)
{
    return wait(static_cast<double>(seconds));
}
// Moves and jumps that run at once on one node add up.
Action moveTo(double seconds, Vec2 target, Ease ease = linear);
Action moveBy(double seconds, Vec2 offset);
Action jumpTo(double seconds, Vec2 target, float height, int jumps);
Action scaleTo(double seconds, float scale);
Action scaleTo(double seconds, Vec2 scale);
Action rotateTo(double seconds, float degrees);
Action rotateBy(double seconds, float degrees);
// Turns the node's vertical axis alone, so that it seems to roll over.
Action tumbleBy(double seconds, float degrees);
Action fadeTo(double seconds, int opacity);

// These take no time.
Action call(std::function<void()> callback);
Action show();
Action hide();
Action place(Vec2 position);

template <typename Owner, typename Method, typename... Arguments>
Action call(Owner* owner, Method method, Arguments... arguments)
{
    return call([=] { std::invoke(method, owner, arguments...); });
}

// For sprites only.
Action flipX(bool flipped);
Action picture(std::string name);
// Shows each picture in turn, and keeps the last.
Action animate(double secondsEach, const std::vector<std::string>& pictures);

// All at once; over when the longest is.
Action spawn(std::vector<Action> parts);
Action repeat(int times, Action step);
Action repeatForever(Action step);

template <typename... More>
Action sequence(Action first, More... more)
{
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <typename... More>
Action spawn(Action first, More... more)
{
    return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}

template <typename... Steps>
Action forever(Steps... steps)
{
    return repeatForever(sequence(std::move(steps)...));
}

} // namespace engine
