/*
 * Checks the actions and timers of scene nodes on an engine that moves only when a test calls
 * frame() or runFor(), so every time is exact and repeatable. Actions are given with run(), timers
 * with the schedule methods, and both advance only as frames pass in the running scene. The tests
 * look at where nodes end up, at the order of callbacks, and at how time left over from one step
 * is passed on. The last ones stop or remove things from inside their own callbacks.
 */
#include "SteppedEngine.h"

#include "engine/actions/Actions.h"
#include "engine/core/Services.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::ElementsAre;

class Actions : public SteppedEngine
{
protected:
    // A fresh node for each test, held by the scene and therefore already running.
    Node* node = scene->addChild(create<Node>());
};

// What a case looks at: the position, the scale, {rotation, tumble} or {opacity, visibility}.
using Probe = Vec2 (*)(const Node&);
Vec2 position(const Node& node)
{
    return node.position();
}
Vec2 scale(const Node& node)
{
    return node.scale();
}
Vec2 turn(const Node& node)
{
    return {node.rotation(), node.tumble()};
}
Vec2 looks(const Node& node)
{
    // Visibility becomes 1 or 0 so that it fits into the same pair as the opacity.
    return {node.opacity(), node.isVisible() ? 1 : 0};
}

struct Change
{
    const char* name;
    // Sets the start values; left empty when the node's defaults will do.
    std::function<void(Node&)> prepare;
    Action action; // of one second
    Probe probe;
    // Expected after 0.5 s, within a thousandth.
    Vec2 half;
    // Expected after the full second, compared exactly.
    Vec2 end;
};

TEST_F(Actions, EachChangeIsHalfDoneHalfwayAndEndsExactlyOnItsValue)
{
    const auto at = [](Vec2 point) { return [=](Node& node) { node.setPosition(point); }; };
    const auto turned = [](float degrees) { return [=](Node& node) { node.setRotation(degrees); }; };
    const auto faded = [](int opacity) { return [=](Node& node) { node.setOpacity(opacity); }; };
    // Eased out, a move is 0.75 done at half time: 10 + 90 * 0.75 = 77.5. The bounce stands at
    // 0.765625: 1380.3 - 922.2 * 0.765625 = 674.240625. Two hops touch the ground halfway, hence y
    // = 20. A rotation of 400 counts as 40, so halfway to 10 is 25. Opacity is a whole number, so
    // half of 255 becomes 127. The uneven values would show an end that is only nearly reached.
    const Change changes[] = {
        {"move to", at({10, 20}), moveTo(1, {100, 50}), position, {55, 35}, {100, 50}},
        {"move to, eased out",
         at({10, 20}),
         moveTo(1, {100, 50}, easeOut),
         position,
         {77.5, 42.5},
         {100, 50}},
        {"move to, bounced",
         at({1380.3, 0.7}),
         moveTo(1, {458.1, 0.2}, bounceOut),
         position,
         {674.240625, 0.3171875},
         {458.1, 0.2}},
        {"move by", at({10, 20}), moveBy(1, {30, -10}), position, {25, 15}, {40, 10}},
        {"jump, one hop", at({10, 20}), jumpTo(1, {110, 20}, 40, 1), position, {60, 60}, {110, 20}},
        {"jump, two hops", at({10, 20}), jumpTo(1, {110, 20}, 40, 2), position, {60, 20}, {110, 20}},
        {"scale to", {}, scaleTo(1, 3), scale, {2, 2}, {3, 3}},
        {"scale each axis", {}, scaleTo(1, {2, 0}), scale, {1.5, 0.5}, {2, 0}},
        {"rotate to", {}, rotateTo(1, -60), turn, {-30, 0}, {-60, 0}},
        {"rotate to, uneven", turned(0.1F), rotateTo(1, -60.3F), turn, {-30.1, 0}, {-60.3, 0}},
        {"rotate to, after whole turns", turned(400), rotateTo(1, 10), turn, {25, 0}, {10, 0}},
        {"rotate by", turned(30), rotateBy(1, 90), turn, {75, 0}, {120, 0}},
        {"tumble by", {}, tumbleBy(1, 360), turn, {0, 180}, {0, 360}},
        {"fade out", {}, fadeTo(1, 0), looks, {127, 1}, {0, 1}},
        {"fade in", faded(0), fadeTo(1, 200), looks, {100, 1}, {200, 1}},
        {"wait", at({10, 20}), wait(1), position, {10, 20}, {10, 20}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Each case gets its own node, because actions on one node run at the same time and their
        // moves would add up.
        Node* changed = scene->addChild(create<Node>());
        // Calling an empty std::function would throw.
        if (change.prepare)
            change.prepare(*changed);
        changed->run(change.action);

        runFor(0.5);
        EXPECT_NEAR(change.probe(*changed).x, change.half.x, 1e-3);
        EXPECT_NEAR(change.probe(*changed).y, change.half.y, 1e-3);
        EXPECT_TRUE(changed->isBusy());

        runFor(0.5);
        EXPECT_EQ(change.probe(*changed), change.end);
        EXPECT_FALSE(changed->isBusy());
    }
}

TEST_F(Actions, StepsThatTakeNoTimeAllActInOneFrameInTheirOrder)
{
    std::vector<std::string> done;
    Node* other = scene->addChild(create<Node>());
    node->setVisible(false);
    // Each callback records what the steps before it have done, so the list proves the order as
    // well as the frame. The moveTo of no length replaces the 5 set by place, hence "at 7".
    node->run(show(), call([&] { done.push_back(node->isVisible() ? "shown" : "hidden"); }), wait(0),
              place({5, 6}), moveTo(0, {7, 8}),
              call([&] { done.push_back(formatted("at %g", node->position().x)); }), hide(),
              call([&] { done.push_back(node->isVisible() ? "shown" : "hidden"); }));
    other->run(call([&] { done.push_back("other"); }));

    frame();
    // The other node's call comes last, as it was given after the whole chain.
    EXPECT_THAT(done, ElementsAre("shown", "at 7", "hidden", "other"));
    EXPECT_FALSE(node->isBusy());
}

struct Cook
{
    void add(int amount, const std::string& what)
    {
        added.push_back(formatted("%d %s", amount, what.c_str()));
    }
    std::vector<std::string> added;
};

TEST_F(Actions, ACallCanNameAMethodAndItsArguments)
{
    Cook cook;
    std::string sugar = "sugar";
    node->run(call(&cook, &Cook::add, 2, sugar), wait(0.5), call(&cook, &Cook::add, 3, std::string("eggs")));
    // Changed before the first frame, so the call has not run yet and would add salt if it held a
    // reference.
    sugar = "salt"; // the arguments are kept as they were given
    runFor(0.5);
    EXPECT_THAT(cook.added, ElementsAre("2 sugar", "3 eggs"));
}

TEST_F(Actions, PicturesChangeAndFlipOnSprites)
{
    writePicture("wide.png", {40, 20});
    writePicture("tall.png", {10, 30});
    writePicture("halves.png", {100, 50}, {255, 0, 0, 255}, {0, 0, 255, 255});
    auto* sprite = scene->addChild(create<Sprite>("wide.png"));

    sprite->run(picture("tall.png"));
    frame();
    EXPECT_EQ(sprite->pictureName(), "tall.png");
    EXPECT_EQ(sprite->size(), Vec2(10, 30));

    // Three pictures of 0.1 s seen in frames of 0.05 s: the second appears at 0.1, the third at
    // 0.2, and it stays when the action ends at 0.3.
    sprite->run(animate(0.1, {"wide.png", "tall.png", "halves.png"}));
    std::vector<std::string> shown;
    for (int i = 0; i < 6; ++i) {
        frame(0.05);
        shown.push_back(sprite->pictureName());
    }
    EXPECT_THAT(shown,
                ElementsAre("wide.png", "tall.png", "tall.png", "halves.png", "halves.png", "halves.png"));
    EXPECT_FALSE(sprite->isBusy());

    sprite->setPosition({384, 512});
    // The picture is 100 wide and centred on 384, so x = 359 is the middle of its left half: red
    // as drawn, blue when flipped.
    const Vec2 leftHalf{359, 512};
    EXPECT_EQ(capture().at(leftHalf), (Color{255, 0, 0, 255}));
    sprite->run(flipX(true));
    frame();
    EXPECT_EQ(capture().at(leftHalf), (Color{0, 0, 255, 255}));
    sprite->run(flipX(false));
    frame();
    EXPECT_EQ(capture().at(leftHalf), (Color{255, 0, 0, 255}));
}

TEST_F(Actions, ASequenceHandsWhatEachStepLeavesToTheNext)
{
    // The steps of 0.25 s do not fit the frames of 0.1 s. The third frame ends at 0.3, so the
    // second step must take over the 0.05 s left by the first and reach 30; if each step began on
    // a new frame, it would still stand at 25.
    node->run(moveBy(0.25, {25, 0}), moveBy(0.25, {25, 0}), moveBy(0.25, {25, 0}));
    std::vector<float> xs;
    for (int i = 0; i < 9; ++i) {
        frame(0.1);
        xs.push_back(node->position().x);
    }
    EXPECT_THAT(xs, ElementsAre(10, 20, 30, 40, 50, 60, 70, 75, 75));
}

TEST_F(Actions, SixtiethsThatAddUpToAWaitDoNotCostAFrame)
{
    int frameOfCall = 0;
    int frameCount = 0;
    // 5.2 s are 312 frames of a sixtieth, but added up as floating point they may come out a hair
    // short, and the wait must not take another frame for that.
    node->run(wait(5.2), call([&] { frameOfCall = frameCount; }));
    // Runs past the expected frame, so that a late call shows up with its own number.
    for (; frameCount < 320; ++frameCount)
        frame();
    EXPECT_EQ(frameOfCall, 311); // the 312th frame ends at 5.2 s
}

// One timer to try: its interval, the length of each frame, how long it runs, and how often it
// must have fired by then.
struct Timing
{
    double interval;
    double frameLength;
    double seconds;
    int ticks;
};

TEST_F(Actions, ATimerCarriesWhatATickLeavesIntoTheNext)
{
    // Over 2 s, 0.02 must fire 100 times although a frame is shorter than that. At 0.05 in frames
    // of 0.1 it fires twice a frame, and an interval of 0 means once a frame.
    const Timing timings[] = {
        {0.02, frameInterval, 2, 100},         {0.5, frameInterval, 2, 4}, {0, frameInterval, 1, 60},
        {frameInterval, frameInterval, 1, 60}, {0.25, 0.1, 1, 4},          {0.05, 0.1, 1, 20},
    };
    for (const Timing& timing : timings) {
        SCOPED_TRACE(formatted("every %g s in frames of %g s", timing.interval, timing.frameLength));
        int ticks = 0;
        Node* timed = scene->addChild(create<Node>());
        timed->schedule(timing.interval, [&] { ++ticks; });
        // Rounded, since the division can land just below a whole number and a plain cast would
        // then lose a frame.
        const int count = static_cast<int>(std::lround(timing.seconds / timing.frameLength));
        for (int i = 0; i < count; ++i)
            frame(timing.frameLength);
        EXPECT_EQ(ticks, timing.ticks);
        // The timer's callback refers to ticks, which ends with this round, so the timer has to go
        // with its node.
        timed->removeFromParent();
    }
}

TEST_F(Actions, TimersAreOnceEveryFrameOrRepeatedAndStopOneByOne)
{
    int once = 0;
    int repeated = 0;
    int kept = 0;
    std::vector<double> frameTimes;
    node->scheduleOnce(0.25, [&] { ++once; });
    const Node::TimerId stopped = node->schedule(0.1, [&] { ++repeated; });
    node->schedule(0.1, [&] { ++kept; });
    node->scheduleEveryFrame([&](double seconds) { frameTimes.push_back(seconds); });
    // Timers do not make a node busy; only actions do.
    EXPECT_FALSE(node->isBusy());

    runFor(0.5);
    node->unschedule(stopped);
    // Stops actions only: the remaining timers must go on, so kept reaches 10 while repeated stays
    // at 5.
    node->stopAllActions();
    runFor(0.5);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 5);
    EXPECT_EQ(kept, 10);
    EXPECT_EQ(frameTimes.size(), 60U);
    EXPECT_DOUBLE_EQ(frameTimes.front(), frameInterval);

    node->unscheduleAll();
    runFor(0.5);
    EXPECT_EQ(kept, 10);
    EXPECT_EQ(frameTimes.size(), 60U);
}

TEST_F(Actions, ALongFrameIsClampedForTheClockActionsAndTimers)
{
    int ticks = 0;
    double given = 0;
    const double start = gameTime();
    node->run(moveBy(1, {100, 0}));
    node->schedule(0.02, [&] { ++ticks; });
    node->scheduleEveryFrame([&](double seconds) { given = seconds; });

    // Five seconds are cut to 0.1: a tenth of the move, and 0.1 / 0.02 = 5 ticks instead of 250.
    frame(5);
    EXPECT_DOUBLE_EQ(gameTime() - start, 0.1);
    EXPECT_NEAR(node->position().x, 10, 1e-4);
    EXPECT_EQ(ticks, 5);
    EXPECT_DOUBLE_EQ(given, 0.1);
}

TEST_F(Actions, NothingStartsBeforeTheNodesSceneRuns)
{
    Scene* later = create<Scene>("later");
    // The handles keep the scene and the loose node alive while nothing else holds them.
    const auto keepScene = share(later);
    auto* waiting = later->addChild(create<Node>());
    auto* loose = create<Node>();
    const auto keep = share(loose);
    int ticks = 0;
    waiting->run(moveBy(1, {100, 0}));
    waiting->schedule(0.1, [&] { ++ticks; });
    loose->run(moveBy(1, {100, 0}));

    runFor(1);
    EXPECT_EQ(waiting->position().x, 0);
    EXPECT_EQ(loose->position().x, 0);
    EXPECT_EQ(ticks, 0);
    // An action that has not started yet still counts as busy.
    EXPECT_TRUE(waiting->isBusy());

    // A replaced scene takes over only when the change is applied.
    scenes().replace(later);
    scenes().applyChange();
    runFor(0.5);
    // Halfway after half a second: the second spent waiting was not saved up.
    EXPECT_NEAR(waiting->position().x, 50, 1e-3);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(loose->position().x, 0);
}

TEST_F(Actions, HiddenTransparentAndFlattenedNodesRunTheirActions)
{
    const std::function<void(Node&)> looks[] = {
        [](Node& each) { each.setVisible(false); },
        [](Node& each) { each.setOpacity(0); },
        [](Node& each) { each.setScale(0); },
        [](Node& each) { each.parent()->setVisible(false); },
    };
    std::vector<Node*> nodes;
    for (const auto& look : looks) {
        // Each node gets a parent of its own, so that hiding the parent affects no other case.
        Node* each = scene->addChild(create<Node>())->addChild(create<Node>());
        look(*each);
        each->run(moveBy(0.5, {10, 0}));
        nodes.push_back(each);
    }
    runFor(0.5);
    for (const Node* each : nodes)
        EXPECT_EQ(each->position().x, 10);
}

TEST_F(Actions, AnActionCountsFromTheMomentItIsGiven)
{
    Node* byTimer = scene->addChild(create<Node>());
    Node* byTask = scene->addChild(create<Node>());
    // Given in the frame that ends at 0.5, the wait must end at 0.8. If that frame's own time were
    // counted against it, it would be over one frame early.
    node->scheduleOnce(0.5, [&] { byTimer->run(wait(0.3)); });
    runFor(0.5);
    EXPECT_TRUE(byTimer->isBusy()) << "from the moment it is given";
    // Posted between two frames, so it runs in the next one, yet the whole of that frame must
    // count for its wait.
    postToMainLoop([&] { byTask->run(wait(0.3)); });

    std::map<Node*, double> freed;
    for (int i = 0; i < 30; ++i) {
        frame();
        // Keeps only the first moment at which each node is free.
        for (Node* throttle : {byTimer, byTask})
            if (!throttle->isBusy() && !freed.contains(throttle))
                freed[throttle] = gameTime();
    }
    EXPECT_NEAR(freed[byTimer], 0.8, 1e-9);
    EXPECT_NEAR(freed[byTask], 0.8, 1e-9);
}

TEST_F(Actions, MovesThatRunAtOnceAddUp)
{
    node->run(moveBy(1, {100, 0}));
    node->run(moveTo(1, {0, 100}));
    // Each move adds its own share instead of setting the position. Halfway, y is 50 from the
    // moveTo plus 50 from the top of the hop; at the end x is 100 from the moveBy alone.
    node->run(jumpTo(1, {0, 0}, 50, 1));
    runFor(0.5);
    EXPECT_NEAR(node->position().x, 50, 1e-3);
    EXPECT_NEAR(node->position().y, 100, 1e-3);
    runFor(0.5);
    EXPECT_EQ(node->position(), Vec2(100, 100));

    // A roll that hops on the spot as it goes lands on the spot it was sent to.
    node->run(spawn(jumpTo(1, node->position(), 100, 1), moveTo(1, {396, 498})));
    runFor(1);
    EXPECT_NEAR(node->position().x, 396, 1e-3);
    EXPECT_NEAR(node->position().y, 498, 1e-3);

    // A move goes on from wherever something else put the node.
    node->run(moveTo(1, {200, 100}));
    runFor(0.5);
    node->setPosition(node->position() + Vec2{0, 50});
    runFor(0.5);
    EXPECT_EQ(node->position(), Vec2(200, 150));
}

TEST_F(Actions, ABusyNodeIsOneWithActionsLeftUntilTheyEndOrStop)
{
    EXPECT_FALSE(node->isBusy());
    node->run(wait(0.5));
    EXPECT_TRUE(node->isBusy()) << "before any frame";
    runFor(0.5);
    EXPECT_FALSE(node->isBusy());

    int calls = 0;
    // Never ends by itself, so the node stays busy until stopAllActions().
    node->run(forever(wait(0.1), call([&] { ++calls; })));
    node->run(moveBy(1, {100, 0}));
    runFor(0.5);
    EXPECT_TRUE(node->isBusy());
    node->stopAllActions();
    EXPECT_FALSE(node->isBusy());
    runFor(0.5);
    EXPECT_EQ(calls, 5);
    // Stopping leaves the node where the move had brought it, neither at the start nor at the end.
    EXPECT_NEAR(node->position().x, 50, 1e-3);
}

TEST_F(Actions, RepeatsRunTheirStepsBackToBack)
{
    int instant = 0;
    int endless = 0;
    int ticking = 0;
    int none = 0;
    double repeatedFor = 0;
    node->run(repeat(3, moveBy(0.1, {10, 0})), call([&] { repeatedFor = gameTime(); }));
    node->run(repeat(4, call([&] { ++instant; })));
    node->run(repeat(0, call([&] { ++none; })));
    // The endless actions go on a second node, so that the first can be seen to become free once
    // its counted repeats are done.
    Node* second = scene->addChild(create<Node>());
    second->run(repeatForever(call([&] { ++endless; })));
    second->run(forever(wait(0.1), call([&] { ++ticking; })));

    frame();
    EXPECT_EQ(instant, 4);
    // Without this rule a round that takes no time would never let the frame end.
    EXPECT_EQ(endless, 1) << "an endless round that takes no time waits for the next frame";
    runFor(1);
    EXPECT_NEAR(node->position().x, 30, 1e-4);
    EXPECT_NEAR(repeatedFor, 0.3, 1e-9);
    EXPECT_EQ(none, 0);
    EXPECT_FALSE(node->isBusy());
    // One round in the single frame and one in each of the 60 that follow.
    EXPECT_EQ(endless, 61);
    EXPECT_EQ(ticking, 10);
    EXPECT_TRUE(second->isBusy());
}

TEST_F(Actions, ASpawnIsOverWhenItsLongestPartIs)
{
    bool first = false;
    node->run(spawn(moveBy(0.2, {20, 0}), moveBy(0.1, {0, 10}), call([&] { first = true; })),
              moveBy(0.2, {20, 0}));
    std::vector<Vec2> path;
    for (int i = 0; i < 5; ++i) {
        frame(0.1);
        path.push_back(node->position());
    }
    EXPECT_TRUE(first);
    // The shorter move is over after the first frame, but the step after the spawn waits for the
    // longer one and begins at 0.2 s, from x = 20.
    EXPECT_THAT(path, ElementsAre(Vec2(10, 10), Vec2(20, 10), Vec2(30, 10), Vec2(40, 10), Vec2(40, 10)));
    EXPECT_FALSE(node->isBusy());
}

TEST_F(Actions, AStoppedActionDoesNothingMoreInTheFrameItWasStoppedIn)
{
    int after = 0;
    node->run(spawn(call([&] { node->stopAllActions(); }), call([&] { ++after; }), moveBy(1, {100, 0})));
    node->run(sequence(call([&] { node->stopAllActions(); }), call([&] { ++after; })),
              call([&] { ++after; }));
    frame();
    // Neither the remaining parts of the spawn nor anything in the second run may act after a
    // stop.
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->position(), Vec2(0, 0));
    EXPECT_FALSE(node->isBusy());
}

// Run under the sanitizers too: each deed pulls the ground from under the callback that does it.
struct Deed
{
    const char* name;
    // Gets the callback's node and the id of its own timer; the id is 0 when the callback is an
    // action.
    std::function<void(Node& node, Node::TimerId own)> act;
    // How often a callback every 0.1 s, or every frame, runs in a second when it does this each time.
    int asAction;
    // Stays at 10 for deeds that leave the timer alone, such as stopping all actions; 1 means the
    // first call was also the last.
    int asTimer;
    int asFrameTimer;
};

TEST_F(Actions, AnyCallbackMayUndoItsOwnNodeTimerOrScene)
{
    const Deed deeds[] = {
        {"remove its node", [](Node& node, Node::TimerId) { node.removeFromParent(); }, 1, 1, 1},
        {"remove its parent", [](Node& node, Node::TimerId) { node.parent()->removeFromParent(); }, 1, 1, 1},
        {"stop all actions", [](Node& node, Node::TimerId) { node.stopAllActions(); }, 1, 10, 60},
        {"unschedule itself", [](Node& node, Node::TimerId own) { node.unschedule(own); }, 10, 1, 1},
        {"unschedule all", [](Node& node, Node::TimerId) { node.unscheduleAll(); }, 10, 1, 1},
        {"change the scene", [](Node&, Node::TimerId) { scenes().replace(create<Scene>("next")); }, 1, 1, 1},
    };
    const char* ways[] = {"an action", "a timer", "an every-frame timer"};
    for (const Deed& deed : deeds) {
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(formatted("%s in %s", deed.name, ways[way]));
            Scene* stage = create<Scene>("stage");
            scenes().replace(stage);
            scenes().applyChange();
            // The doer has a parent of its own below the stage, so removing that parent leaves the
            // bystander in place.
            Node* doer = stage->addChild(create<Node>())->addChild(create<Node>());
            Node* bystander = stage->addChild(create<Node>());
            int watched = 0;
            bystander->scheduleEveryFrame([&](double) { ++watched; });

            int calls = 0;
            // Known only after schedule() has returned. The callback refers to this variable and
            // so finds the id when it runs.
            Node::TimerId own = 0;
            const auto callback = [&, doer] {
                ++calls;
                deed.act(*doer, own);
            };
            if (way == 0)
                doer->run(forever(wait(0.1), call(callback)));
            else if (way == 1)
                own = doer->schedule(0.1, callback);
            else
                own = doer->scheduleEveryFrame([&](double) { callback(); });

            runFor(1);
            const int expected[] = {deed.asAction, deed.asTimer, deed.asFrameTimer};
            EXPECT_EQ(calls, expected[way]);
            // Only as long as the stage is still running can the bystander have had all 60 frames.
            if (scenes().current() == stage) {
                EXPECT_EQ(watched, 60) << "what the deed did not touch goes on";
            }
        }
    }
}

} // namespace
} // namespace test
