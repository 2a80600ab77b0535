/*
 * Checks how one scene gives way to the next: when a change takes hold, what ticks and hears
 * touches meanwhile, and what the screen shows. A request made through scenes() waits until the
 * running frame is over; a timed transition then keeps both scenes going until it ends, and a
 * request made during it is carried out afterwards. Time moves by frames of a sixtieth of a
 * second, so a transition of one second is 60 frames, and each scene from the helper counts its
 * own. Input is shut off from the request until the transition is over.
 */
#include "SteppedEngine.h"

#include "engine/actions/Actions.h"
#include "engine/core/Services.h"
#include "engine/widgets/Button.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color red{255, 0, 0, 255};
constexpr Color green{0, 255, 0, 255};
constexpr Color blue{0, 0, 255, 255};

class Scenes : public SteppedEngine
{
protected:
    // A scene that counts its frames and is filled with one colour. The test holds it.
    Scene* makeScene(const std::string& name, Color color = blue)
    {
        Scene* made = create<Scene>(name);
        made->addChild(create<Swatch>(visibleSize(), color));
        // The name is copied into the callback, as the parameter is a reference that may be gone
        // by the time a frame runs.
        made->scheduleEveryFrame([this, name](double) { ++framesOf[name]; });
        held.push_back(share(made));
        return made;
    }

    std::map<std::string, int> framesOf;
    // Keeps the scenes alive for the test. Whoever wants to see one destroyed has to clear this
    // first.
    std::vector<std::shared_ptr<Scene>> held;
};

TEST_F(Scenes, AChangeTakesEffectBetweenFrames)
{
    Scene* next = makeScene("next");
    std::vector<std::string> during;
    int laterInTheFrame = 0;
    scene->scheduleOnce(0.1, [&] {
        scenes().replace(next);
        during.push_back(scenes().current()->name);
    });
    // Counts the frames of the old scene: the sixth, in which the change is asked for, must still
    // be counted, and none after it.
    scene->addChild(create<Node>())->scheduleEveryFrame([&](double) { ++laterInTheFrame; });

    runFor(0.1);
    EXPECT_THAT(during, ElementsAre("first"));
    EXPECT_EQ(laterInTheFrame, 6) << "the old scene finishes its frame";
    EXPECT_EQ(scenes().current(), next);
    EXPECT_EQ(framesOf["next"], 0);
    EXPECT_THAT(reported(Topic::Screen), ElementsAre("first", "next"));
    EXPECT_FALSE(scenes().isChanging());

    frame();
    EXPECT_EQ(framesOf["next"], 1);
    EXPECT_EQ(laterInTheFrame, 6);
}

TEST_F(Scenes, InATransitionBothScenesTickAndTheNewOneRunsFromItsStart)
{
    for (const auto kind : {Transition::Kind::Fade, Transition::Kind::MoveInFromTop}) {
        SCOPED_TRACE(static_cast<int>(kind));
        framesOf.clear();
        Scene* old = makeScene("old");
        scenes().replace(old);
        settle();
        framesOf.clear();
        const Weak<Node> oldHandle = share(old);
        Scene* next = makeScene("next");
        Node* mover = next->addChild(create<Node>());
        mover->run(moveBy(1, {60, 0}));

        scenes().replace(next, {kind, 1});
        // Gives up the test's own shares, so that the old scene lives just as long as the
        // transition needs it and the weak handle can expire.
        held.clear();
        EXPECT_TRUE(scenes().isChanging()) << "from the moment it is asked for";
        frames(59);
        EXPECT_TRUE(scenes().isChanging());
        frame();
        EXPECT_FALSE(scenes().isChanging());
        EXPECT_EQ(framesOf["old"], 60);
        EXPECT_EQ(framesOf["next"], 60);
        EXPECT_EQ(mover->position().x, 60);
        EXPECT_TRUE(oldHandle.expired());
    }
}

TEST_F(Scenes, AChangeAskedForDuringATransitionIsCarriedOutAfterIt)
{
    Scene* second = makeScene("second");
    Scene* third = makeScene("third");
    Scene* fourth = makeScene("fourth");
    scenes().replace(second, {Transition::Kind::Fade, 1});
    // The leaving scene and the coming one both ask; the last to ask wins.
    scene->scheduleOnce(0.25, [&] { scenes().replace(third); });
    second->scheduleOnce(0.5, [&] { scenes().replace(fourth, {Transition::Kind::MoveInFromTop, 0.5}); });

    // Leaves one frame of the transition. That frame ends it and begins the next change, whose
    // half second then takes 30 frames of its own.
    runFor(0.99);
    EXPECT_EQ(scenes().current(), second);
    EXPECT_TRUE(scenes().isChanging());
    frame();
    EXPECT_EQ(scenes().current(), fourth);
    EXPECT_TRUE(scenes().isChanging()) << "its own transition has begun";
    runFor(0.5);
    EXPECT_FALSE(scenes().isChanging());
    EXPECT_EQ(framesOf["fourth"], 30);
    EXPECT_EQ(framesOf["third"], 0);
    EXPECT_THAT(reported(Topic::Screen), ElementsAre("first", "second", "fourth"));
}

TEST_F(Scenes, ACallbackKnowsWhenItsSceneIsOnItsWayOut)
{
    Scene* next = makeScene("next");
    std::vector<std::string> asked;
    const auto ask = [&](const std::string& who) {
        return [&, who] {
            asked.push_back(who + (scenes().isCalledFromLeavingScene() ? " leaving" : " staying"));
        };
    };
    scene->scheduleOnce(0.1, ask("old"));
    scene->scheduleOnce(0.2, [&] { scenes().replace(next, {Transition::Kind::Fade, 1}); });
    scene->scheduleOnce(0.2, ask("old"));
    scene->scheduleOnce(0.5, ask("old"));
    // Counted from when the new scene starts, at 0.2, so it falls at 0.3, before the old scene's
    // last question at 0.5. The task belongs to no scene and is asked first of them.
    next->scheduleOnce(0.1, ask("new"));
    postToMainLoop(ask("task"));
    runFor(0.6);
    EXPECT_THAT(asked,
                ElementsAre("task staying", "old staying", "old leaving", "new staying", "old leaving"));
}

TEST_F(Scenes, NoTouchOrKeyIsDeliveredFromTheAskingUntilTheTransitionEnds)
{
    writePicture("button.png", {100, 100});
    std::vector<std::string> oldHeard;
    std::vector<std::string> newHeard;
    int clicks = 0;
    scene->addChild(create<Listener>(oldHeard));
    Scene* next = makeScene("next");
    next->addChild(create<Listener>(newHeard));
    next->addChild(create<Menu>())->addItem("button.png", {200, 200}, [&] { ++clicks; });

    down({100, 100});
    // From here the old scene hears nothing more, not even the end of the touch it saw begin.
    scenes().replace(next, {Transition::Kind::Fade, 0.5});
    move({100, 120});
    up({100, 120});
    down({200, 200});
    back();
    settle();
    up({200, 200}); // the end of a touch that began in the transition
    EXPECT_THAT(oldHeard, ElementsAre("began 100 100"));
    EXPECT_THAT(newHeard, IsEmpty());
    EXPECT_EQ(clicks, 0);

    tap({30, 40});
    back();
    tap({200, 200});
    EXPECT_THAT(newHeard, ElementsAre("began 30 40", "ended 30 40", "back"));
    EXPECT_EQ(clicks, 1);
}

// A listener that asks for a change as soon as it hears anything.
class Leaver : public Listener
{
public:
    using Listener::Listener;

    void onTouch(TouchPhase phase, Vec2 point) override
    {
        Listener::onTouch(phase, point);
        scenes().replace(create<Scene>("elsewhere"));
    }
};

TEST_F(Scenes, WhatFollowsTheAskingInTheSameFrameIsNotDeliveredEither)
{
    std::vector<std::string> heard;
    scene->addChild(create<Listener>(heard, "under"));
    scene->addChild(create<Leaver>(heard, "top"));
    // Three events are put in before a frame runs, so the change asked for at the first has to
    // hold back the other two, and the listener underneath hears none.
    engine().input().touch(TouchPhase::Began, {10, 10});
    engine().input().touch(TouchPhase::Ended, {10, 10});
    engine().input().releaseBackKey();
    frame();
    EXPECT_THAT(heard, ElementsAre("top began 10 10"));
}

TEST_F(Scenes, ATransitionOfNoTimeIsACut)
{
    scene->addChild(create<Swatch>(visibleSize(), red));
    for (const auto kind : {Transition::Kind::Fade, Transition::Kind::MoveInFromTop}) {
        SCOPED_TRACE(static_cast<int>(kind));
        scenes().replace(makeScene("next", blue), {kind, 0});
        scenes().applyChange();
        EXPECT_FALSE(scenes().isChanging());
        EXPECT_EQ(capture().at({384, 512}), blue);
    }
}

TEST_F(Scenes, AFadeGoesThroughBlack)
{
    scene->addChild(create<Swatch>(visibleSize(), red));
    scenes().replace(makeScene("next", blue), {Transition::Kind::Fade, 1});
    const Vec2 spot{384, 512};
    // The old scene fades out in the first half and the new one comes in during the second: after
    // 15 of 60 frames red is at half, after 30 the screen is black, after 45 blue is at half.
    const std::pair<int, Color> seen[] = {
        {15, {128, 0, 0, 255}}, {15, black}, {15, {0, 0, 128, 255}}, {15, blue}};
    for (const auto& [count, colour] : seen) {
        frames(count);
        const Color shown = capture().at(spot);
        EXPECT_LE(std::abs(shown.r - colour.r) + std::abs(shown.b - colour.b), 4)
            << framesOf["next"] << " frames in: " << testing::PrintToString(shown);
    }
}

TEST_F(Scenes, TheNewSceneMovesInFromTheTopOverTheOldOne)
{
    scene->addChild(create<Swatch>(visibleSize(), red));
    Scene* next = makeScene("next", blue);
    next->addChild(create<Swatch>(Vec2{768, 20}, green)); // along its bottom edge
    scenes().replace(next, {Transition::Kind::MoveInFromTop, 1});

    // Easing out gives 1 - 0.5 * 0.5 = 0.75 of the way, which leaves a quarter of 1024 below the
    // new scene. The green strip thus spans 256 to 276, with the old red beneath it and blue
    // above.
    runFor(0.5); // eased out, three quarters of the way down: the edge is at 256
    const Image half = capture();
    EXPECT_EQ(half.at({384, 250}), red);
    EXPECT_EQ(half.at({384, 260}), green);
    EXPECT_EQ(half.at({384, 280}), blue);
    EXPECT_EQ(half.at({384, 1020}), blue);

    runFor(0.5);
    const Image whole = capture();
    EXPECT_EQ(whole.at({384, 10}), green);
    EXPECT_EQ(whole.at({384, 250}), blue);
}

} // namespace
} // namespace test
