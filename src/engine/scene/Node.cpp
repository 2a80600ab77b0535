/*
 * Keeps the scene graph: which node hangs under which, where each one stands, and the jobs that
 * move it. Shared pointers run from parent to child, with a plain pointer back, and the frame pool
 * keeps removed nodes alive until it is released. Actions and timers are both jobs in one list,
 * told apart by a timer id of 0 for actions. Each frame, advance() first gathers the jobs of the
 * whole tree and then ticks them, so callbacks can change the tree meanwhile. Painting walks the
 * children in their z order, with the node's own content between those below 0 and the rest.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Actions.h"
#include "engine/render/Painter.h"

#include <limits>
#include <utility>

namespace engine {
namespace {

std::vector<std::shared_ptr<Node>> framePool;

} // namespace

struct Node::Job
{
    Progress progress;
    TimerId timer = 0;
    bool isStopped = false; // or over
    bool isFresh = true;    // given since the last frame
};

void holdUntilFrameEnd(std::shared_ptr<Node> node)
{
    framePool.push_back(std::move(node));
}

void releaseFramePool()
{
    // Emptied first, because a destructor may add to it.
    std::vector<std::shared_ptr<Node>>().swap(framePool);
}

Node::~Node()
{
    // A child can outlive its parent through another shared pointer, so its plain pointer back
    // must be cleared.
    for (const auto& child : childNodes)
        child->parentNode = nullptr;
}

void Node::adopt(Node& child, int z)
{
    // Taken before the old parent lets go, since that parent may hold the last reference to the
    // child.
    auto held = child.shared_from_this();
    if (child.parentNode)
        std::erase(child.parentNode->childNodes, held);
    child.parentNode = this;
    child.zOrder = z;
    // The upper bound puts the child after those of equal z: a new 0 among -1, 0, 0, 2 lands just
    // before the 2. This keeps the list sorted, as paint() needs.
    childNodes.insert(std::ranges::upper_bound(childNodes, z, {}, &Node::zOrder), std::move(held));
}

void Node::setZ(int z)
{
    if (parentNode && z != zOrder)
        parentNode->adopt(*this, z);
}

void Node::removeFromParent()
{
    if (!parentNode)
        return;
    // Keeps the node alive through this call, and the pool then keeps it until the frame ends, so
    // a callback may remove its own node.
    const auto self = shared_from_this();
    holdUntilFrameEnd(self);
    std::erase(parentNode->childNodes, self);
    parentNode = nullptr;
    stopTree();
}

Node* Node::childByTag(int wanted) const
{
    const auto found = std::ranges::find(childNodes, wanted, &Node::tagValue);
    return found == childNodes.end() ? nullptr : found->get();
}

Transform Node::toParent() const
{
    Transform transform = Transform::of(location, angle, scaling);
    // Only the y axis takes the extra turn, so a tumble that differs from the rotation skews the
    // content.
    if (verticalTurn != 0)
        transform.yAxis = Transform::of({}, angle + verticalTurn, scaling).yAxis;
    // Shifts the content so that its anchor lands on the position. A 100 by 40 node at (200, 100),
    // anchored at (0.5, 0.5) and neither turned nor scaled, gets its origin at (150, 80).
    transform.origin = transform.apply(anchor * contentSize * -1);
    return transform;
}

Transform Node::toWorld() const
{
    return parentNode ? parentNode->toWorld() * toParent() : toParent();
}

Vec2 Node::toLocal(Vec2 worldPoint) const
{
    constexpr float nowhere = std::numeric_limits<float>::quiet_NaN();
    const auto fromWorld = toWorld().inverse();
    return fromWorld ? fromWorld->apply(worldPoint) : Vec2{nowhere, nowhere};
}

bool Node::contains(Vec2 worldPoint) const
{
    // The box is in the parent's space, so the point is taken there first; a root's box is already
    // in world space. A node scaled to 0 on either axis holds no point.
    return scaling.x != 0 && scaling.y != 0 &&
           boundingBox().contains(parentNode ? parentNode->toLocal(worldPoint) : worldPoint);
}

void Node::addJob(const Action& action, TimerId timer)
{
    jobs.push_back(std::make_shared<Job>(Job{action.start(*this), timer}));
}

void Node::stopJobs(const std::function<bool(const Job&)>& which)
{
    // The mark matters as well as the removal: a job already gathered by advance() is still in its
    // list, and the mark keeps it from being ticked.
    for (const auto& job : jobs)
        job->isStopped = which(*job);
    std::erase_if(jobs, [](const auto& job) { return job->isStopped; });
}

void Node::stopTree()
{
    stopJobs([](const Job&) { return true; });
    for (const auto& child : childNodes)
        child->stopTree();
}

void Node::stopAllActions()
{
    stopJobs([](const Job& job) { return job.timer == 0; });
}

bool Node::isBusy() const
{
    return std::ranges::any_of(jobs, [](const auto& job) { return job->timer == 0; });
}

Node::TimerId Node::schedule(double interval, std::function<void()> callback)
{
    // Counting up before use makes the first id 1, which leaves 0 to mean an action.
    addJob(forever(wait(interval), call(std::move(callback))), ++lastTimer);
    return lastTimer;
}

Node::TimerId Node::scheduleOnce(double delay, std::function<void()> callback)
{
    addJob(sequence(wait(delay), call(std::move(callback))), ++lastTimer);
    return lastTimer;
}

Node::TimerId Node::scheduleEveryFrame(std::function<void(double)> callback)
{
    const auto endless = [callback = std::move(callback)](Tick& tick) {
        callback(tick.seconds);
        return false;
    };
    // Not fresh, so the callback is spared the opening tick of no time and runs once for each
    // advance().
    jobs.push_back(std::make_shared<Job>(Job{.progress = endless, .timer = ++lastTimer, .isFresh = false}));
    return lastTimer;
}

void Node::unschedule(TimerId timer)
{
    // The test for 0 keeps an id that was never given out from stopping the node's actions.
    stopJobs([timer](const Job& job) { return job.timer != 0 && job.timer == timer; });
}

void Node::unscheduleAll()
{
    stopJobs([](const Job& job) { return job.timer != 0; });
}

void Node::collectJobs(DueJobs& due)
{
    for (const auto& job : jobs)
        due.emplace_back(shared_from_this(), job);
    for (const auto& child : childNodes)
        child->collectJobs(due);
}

// The list holds every job and its node, so a callback may do to the tree whatever it likes.
void Node::advance(double seconds)
{
    DueJobs due;
    collectJobs(due);
    const auto tick = [](Node& node, Job& job, double given) {
        if (Tick time{given, job.isStopped}; !job.isStopped && job.progress(time)) {
            job.isStopped = true;
            // Found by address, because the callback may have added or removed jobs and shifted
            // the places in the list.
            std::erase_if(node.jobs, [&](const auto& each) { return each.get() == &job; });
        }
    };
    // What was given since the last frame opens with a tick of no time, before anything moves in this
    // frame: so what is given together starts from the node as it stands, and moves add up in full.
    for (const auto& [node, job] : due)
        if (std::exchange(job->isFresh, false))
            tick(*node, *job, 0);
    for (const auto& [node, job] : due)
        tick(*node, *job, seconds);
}

void Node::paint(Painter& painter, const Transform& world) const
{
    auto child = childNodes.begin();
    for (; child != childNodes.end() && (*child)->zOrder < 0; ++child)
        painter.node(**child, world);
    painter.content(*this, world);
    for (; child != childNodes.end(); ++child)
        painter.node(**child, world);
}

} // namespace engine
