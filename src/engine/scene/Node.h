// A thing in the scene graph, with its actions and timers.
//
// A parent holds its children, and a pool holds whatever was made or removed until the frame ends, so
// plain pointers are enough between nodes of one scene. What can outlive a node keeps a Weak handle.
// A child stands in its parent's unscaled content, counted from that content's lower left.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

#include <memory>
#include <vector>

namespace engine {

class Painter;

class Node : public std::enable_shared_from_this<Node>
{
public:
    using TimerId = int;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Called by create() once the object is whole, so it may call virtual functions.
    virtual void init() {}

    // Children below z 0 draw behind their parent; those of equal z in order of arrival.
    template <typename T>
    T* addChild(T* child, int z = 0)
    {
        adopt(*child, z);
        return child;
    }
    template <typename T>
    T* addChild(T* child, Vec2 position, int z = 0)
    {
        child->setPosition(position);
        return addChild(child, z);
    }
    // Also stops the actions and timers of the node and of all its children.
    void removeFromParent();
    Node* parent() const { return parentNode; }
    const std::vector<std::shared_ptr<Node>>& children() const { return childNodes; }
    Node* childByTag(int wanted) const;

    int z() const { return zOrder; }
    // Makes the node the latest arrival at that z.
    void setZ(int z);
    int globalZ() const { return globalZOrder; }
    // Above 0, the node alone, without its children, is drawn over the whole scene.
    void setGlobalZ(int z) { globalZOrder = z; }

    Vec2 position() const { return location; }
    void setPosition(Vec2 position) { location = position; }
    Vec2 scale() const { return scaling; }
    void setScale(Vec2 scale) { scaling = scale; }
    void setScale(float scale) { scaling = {scale, scale}; }
    float rotation() const { return angle; }
    void setRotation(float degrees) { angle = degrees; }
    float tumble() const { return verticalTurn; }
    void setTumble(float degrees) { verticalTurn = degrees; }
    // The point of the content, in shares of its size, that stands at the position.
    void setAnchor(Vec2 shares) { anchor = shares; }
    Vec2 size() const { return contentSize; }
    void setSize(Vec2 size) { contentSize = size; }
    // Of the content, in the node's own space.
    Vec2 centre() const { return contentSize / 2; }

    // Visibility passes to the children; opacity does not.
    bool isVisible() const { return visible; }
    void setVisible(bool on) { visible = on; }
    int opacity() const { return alpha; }
    void setOpacity(int opacity) { alpha = std::clamp(opacity, 0, 255); }
    int tag() const { return tagValue; }
    void setTag(int tag) { tagValue = tag; }

    virtual Transform toParent() const;
    Transform toWorld() const;
    // Under a scale of 0 the result is not a number, and lies in no box.
    Vec2 toLocal(Vec2 worldPoint) const;
    // The upright box round the content, in the parent's space. Hidden nodes have one too.
    Rect boundingBox() const { return toParent().apply(Rect{{}, contentSize}); }
    // Whether the bounding box holds a point of the world, such as a touch.
    bool contains(Vec2 worldPoint) const;
    // Whether the bounding boxes of two children of one parent overlap.
    bool meets(const Node& sibling) const { return boundingBox().intersects(sibling.boundingBox()); }

    // Runs the steps one after another, beside whatever the node already runs. Actions and timers
    // advance only while the node's scene is running. What is given between two frames starts from the
    // node as it stands before either of them moves it.
    template <typename... Steps>
    void run(Steps... steps)
    {
        addJob(sequence(std::vector<Action>{std::move(steps)...}), 0);
    }
    void stopAllActions();
    // True from the moment an action is given until it ends. Timers do not count.
    bool isBusy() const;

    TimerId schedule(double interval, std::function<void()> callback);
    TimerId scheduleOnce(double delay, std::function<void()> callback);
    TimerId scheduleEveryFrame(std::function<void(double seconds)> callback);
    void unschedule(TimerId timer);
    void unscheduleAll();

    // Advances the actions and timers of the whole tree. Those given meanwhile wait for the next call.
    void advance(double seconds);

    // Draws the node with its children, and its own content alone.
    virtual void paint(Painter& painter, const Transform& world) const;
    virtual void paintContent(Painter& /*painter*/, const Transform& /*world*/) const {}

    // Whether a touch at this point may reach the buttons in and under this node.
    virtual bool admitsTouch(Vec2 /*worldPoint*/) const { return visible; }

private:
    // A running action, or a timer when it has an id.
    struct Job;
    using DueJobs = std::vector<std::pair<std::shared_ptr<Node>, std::shared_ptr<Job>>>;

    void adopt(Node& child, int z);
    void addJob(const Action& action, TimerId timer);
    void stopJobs(const std::function<bool(const Job&)>& which);
    void stopTree();
    void collectJobs(DueJobs& due);

    Node* parentNode = nullptr;
    std::vector<std::shared_ptr<Node>> childNodes; // in drawing order
    std::vector<std::shared_ptr<Job>> jobs;
    TimerId lastTimer = 0;

    Vec2 location;
    Vec2 scaling{1, 1};
    Vec2 anchor;
    Vec2 contentSize;
    float angle = 0;
    float verticalTurn = 0;
    int zOrder = 0;
    int globalZOrder = 0;
    int alpha = 255;
    int tagValue = -1;
    bool visible = true;
};

void holdUntilFrameEnd(std::shared_ptr<Node> node);
void releaseFramePool();

// Makes a node of any class. Give it a parent within this frame, or it goes.
template <typename T, typename... Arguments>
T* create(Arguments&&... arguments)
{
    const auto node = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    holdUntilFrameEnd(node);
    static_cast<Node&>(*node).init();
    return node.get();
}

template <typename T>
using Weak = std::weak_ptr<T>;

// Keeps a node that has no parent.
template <typename T>
std::shared_ptr<T> share(T* node)
{
    return std::static_pointer_cast<T>(node->shared_from_this());
}

} // namespace engine
