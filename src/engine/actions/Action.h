// An Action is a plain value that describes a change over time. It can be copied, nested and given to
// any number of nodes; each run of it keeps its own state in a Progress.
#pragma once

#include <functional>
#include <vector>

namespace engine {

class Node;

// The time that a running action may use in this frame.
struct Tick
{
    double seconds = 0;
    // Turns true when a callback stops the very action it is a step of.
    const bool& isStopped;
};

// Takes what it needs from the tick and returns true when it is finished; what it leaves goes to the
// next step.
using Progress = std::function<bool(Tick&)>;

struct Action
{
    // Called at the moment the action's turn comes, so it sees the node as it is then.
    std::function<Progress(Node&)> start;
};

Action sequence(std::vector<Action> steps);

} // namespace engine
