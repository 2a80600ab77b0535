/*
 * Checks who keeps a node alive, and what moving, removing and transforming it does to its tree. A
 * node from create() lasts until the frame ends; after that it needs a parent or a shared handle.
 * The tests therefore watch nodes through weak handles, run frames, and look at which handles have
 * expired. The later ones work out world positions under a scaled and turned layer, and the
 * defaults and limits of a node's properties.
 */
#include "SteppedEngine.h"

#include "engine/actions/Actions.h"

namespace test {
namespace {

using Nodes = SteppedEngine;

TEST_F(Nodes, WhatCreateMadeLastsUntilTheFrameEndsUnlessSomethingHoldsIt)
{
    const Weak<Node> loose = share(create<Node>());
    const Weak<Node> adopted = share(scene->addChild(create<Node>()));
    const auto kept = share(create<Node>());
    EXPECT_FALSE(loose.expired()) << "a screen may still give it a parent in this frame";

    frame();
    EXPECT_TRUE(loose.expired());
    EXPECT_FALSE(adopted.expired());
    // The hold that create() relied on is gone after the frame, which leaves this handle as the
    // only owner.
    EXPECT_EQ(kept.use_count(), 1);
}

TEST_F(Nodes, AParentHoldsItsChildrenAndARemovedTreeLastsUntilTheFrameEnds)
{
    Node* parent = scene->addChild(create<Node>());
    Node* child = parent->addChild(create<Node>());
    const Weak<Node> parentHandle = share(parent);
    const Weak<Node> childHandle = share(child);
    frame();
    ASSERT_FALSE(childHandle.expired());

    // Removed by its own timer, which then still looks at it and at its child.
    Vec2 seen;
    // The two pointers are captured by value and hold nothing alive. They stay valid after the
    // removal only because the removed tree lasts to the end of the frame.
    parent->scheduleOnce(0.1, [&, parent, child] {
        parent->removeFromParent();
        child->setPosition({3, 4});
        seen = parent->children().front()->position();
    });
    runFor(0.1);
    EXPECT_EQ(seen, Vec2(3, 4));
    EXPECT_TRUE(parentHandle.expired());
    EXPECT_TRUE(childHandle.expired());
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(Nodes, AChildOutlivingItsParentHasNone)
{
    Node* parent = scene->addChild(create<Node>());
    const auto child = share(parent->addChild(create<Node>()));
    parent->removeFromParent();
    frame();
    EXPECT_EQ(child->parent(), nullptr);
    // Removing a node that has no parent is allowed and does nothing.
    child->removeFromParent();
    scene->addChild(child.get());
    EXPECT_EQ(child->parent(), scene);
}

TEST_F(Nodes, AddingANodeElsewhereMovesIt)
{
    Node* first = scene->addChild(create<Node>());
    Node* second = scene->addChild(create<Node>());
    Node* child = first->addChild(create<Node>(), {5, 6}, 3);
    // No position or z is given here: the position stays as it was, but z falls back from 3 to 0.
    second->addChild(child);
    EXPECT_TRUE(first->children().empty());
    ASSERT_EQ(second->children().size(), 1U);
    EXPECT_EQ(child->parent(), second);
    EXPECT_EQ(child->z(), 0);
    EXPECT_EQ(child->position(), Vec2(5, 6));
}

TEST_F(Nodes, RemovingANodeStopsTheActionsAndTimersOfItsWholeTree)
{
    Node* parent = scene->addChild(create<Node>());
    Node* child = parent->addChild(create<Node>());
    int ticks = 0;
    parent->run(moveBy(1, {100, 0}));
    child->run(moveBy(1, {100, 0}));
    child->schedule(0.1, [&] { ++ticks; });
    // Keeps the tree alive while it is out of the scene, so that it can be put back.
    const auto keep = share(parent);
    runFor(0.5);
    parent->removeFromParent();
    EXPECT_FALSE(parent->isBusy());
    EXPECT_FALSE(child->isBusy());

    scene->addChild(parent);
    runFor(0.5);
    // Half of the one second move was done at the removal, which makes 50 of 100 points, and the
    // timer had ticked five times. Another half second in the scene adds nothing to either.
    EXPECT_NEAR(parent->position().x, 50, 1e-3);
    EXPECT_NEAR(child->position().x, 50, 1e-3);
    EXPECT_EQ(ticks, 5);
}

TEST_F(Nodes, ALayerLiesAtTheOriginWithTheVisibleSizeAndTurnsAndScalesAboutItsCentre)
{
    auto* layer = scene->addChild(create<Layer>());
    EXPECT_EQ(layer->size(), Vec2(768, 1024));
    EXPECT_EQ(layer->position(), Vec2(0, 0));
    Node* corner = layer->addChild(create<Node>());
    Node* right = layer->addChild(create<Node>(), {484, 512});
    Node* box = layer->addChild(create<Node>(), {100, 100});
    box->setSize({100, 100});
    const auto world = [](const Node* node) { return node->toWorld().apply(Vec2{}); };

    // The centre is {384, 512}. At half scale the corner lands at 384 - 192 and 512 - 256, and the
    // node 100 to the right of the centre lands 50 to the right, at 434. The box, whose position
    // is its lower left, goes from 100..200 to 242..292 across and 306..356 up.
    layer->setScale(0.5F);
    EXPECT_EQ(world(corner), Vec2(192, 256));
    EXPECT_EQ(world(right), Vec2(434, 512));
    EXPECT_TRUE(box->contains({267, 331}));
    EXPECT_TRUE(box->contains({242, 306})) << "edges belong to the box";
    EXPECT_TRUE(box->contains({292, 356}));
    EXPECT_FALSE(box->contains({241.9, 306}));
    EXPECT_FALSE(box->contains({292.1, 356}));

    layer->setScale(1);
    // A positive angle turns clockwise: the node 100 to the right of the centre ends up 100 below
    // it, at 512 - 100.
    layer->setRotation(90);
    EXPECT_NEAR(world(right).x, 384, 1e-3);
    EXPECT_NEAR(world(right).y, 412, 1e-3);
}

TEST_F(Nodes, TagsOpacityAndVisibilityKeepTheirDefaultsAndLimits)
{
    Node* node = scene->addChild(create<Node>());
    EXPECT_EQ(node->tag(), -1);
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_TRUE(node->isVisible());
    // -1 is an ordinary value to the search, so it finds a node that was never given a tag.
    EXPECT_EQ(scene->childByTag(-1), node);

    Node* tagged = scene->addChild(create<Node>());
    tagged->setTag(10);
    EXPECT_EQ(scene->childByTag(10), tagged);
    EXPECT_EQ(scene->childByTag(11), nullptr);

    for (const auto& [given, kept] : {std::pair{300, 255}, {-5, 0}, {128, 128}}) {
        node->setOpacity(given);
        EXPECT_EQ(node->opacity(), kept) << given;
    }
}

} // namespace
} // namespace test
