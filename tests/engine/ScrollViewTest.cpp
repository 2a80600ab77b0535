/*
 * Drives a scroll view with simulated touches and checks its offset, the clicks of buttons inside
 * it and the touches it lets through. Each test starts from the same horizontal view, with a
 * listener beneath it that hears what the view does not take. A screen position maps to the
 * content by subtracting the view's corner at 100 and adding the offset, which is how the touch
 * points follow from where things were put. A finger that rests before going up leaves the content
 * where it is; one that goes up moving sends it gliding.
 */
#include "SteppedEngine.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color red{255, 0, 0, 255};

// A horizontal view of 400 x 200 with its lower left at (100, 100), over a content 1000 wide, with a
// button near the content's left end.
class ScrollViews : public SteppedEngine
{
protected:
    ScrollViews()
    {
        writePicture("button.png", {60, 60});
        view->content()->addChild(create<Button>("button.png", [this] { ++clicks; }), Vec2{50, 100});
    }

    // Down and along in five moves, then a rest so that nothing is flung when the finger goes up.
    void slide(Vec2 from, Vec2 to)
    {
        down(from);
        for (int i = 1; i <= 5; ++i)
            move(lerp(from, to, static_cast<float>(i) / 5));
        runFor(0.2);
    }
    void slowDrag(Vec2 from, Vec2 to)
    {
        slide(from, to);
        up(to);
    }

    // Frames until it stops gliding, with the offset after each.
    std::vector<float> glide()
    {
        std::vector<float> offsets;
        // Stops after 120 frames, or two seconds, so that content which never settles fails the
        // test instead of hanging it. The list is empty if nothing was gliding.
        for (int i = 0; i < 120 && view->content()->isBusy(); ++i) {
            frame();
            offsets.push_back(view->offset());
        }
        EXPECT_FALSE(view->content()->isBusy()) << "it never comes to rest";
        return offsets;
    }

    std::vector<std::string> heard;
    // Lies below the view at -1. The list is declared before it because members are set up in
    // order and this one already needs it.
    Listener* listener = scene->addChild(create<Listener>(heard), -1);
    ScrollView* view = scene->addChild(
        create<ScrollView>(ScrollView::Direction::Horizontal, Vec2{400, 200}, Vec2{1000, 200}),
        Vec2{100, 100});
    int clicks = 0;
};

TEST_F(ScrollViews, TheContentFollowsADragWhichCancelsTheClick)
{
    ASSERT_EQ(view->range(), 600);
    const Vec2 onButton{150, 200};
    down(onButton);
    move(onButton - Vec2{10, 0});
    EXPECT_EQ(view->offset(), 0) << "a small wobble is still a tap";
    // Past the wobble the content catches up with the whole distance, 40, and not just with what
    // exceeds the threshold.
    move(onButton - Vec2{40, 0});
    EXPECT_EQ(view->offset(), 40);
    move(onButton - Vec2{100, 0});
    EXPECT_EQ(view->offset(), 100);
    runFor(0.2);
    up(onButton - Vec2{100, 0});
    runFor(1);
    EXPECT_EQ(view->offset(), 100);
    EXPECT_EQ(clicks, 0);

    down({50, 200}); // the button, now 100 further left, lies outside the view
    move({60, 210});
    up({60, 210});
    tap({450, 150}); // empty content: the view takes it
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(heard, ElementsAre("began 50 200", "moved 60 210", "ended 60 210"));

    view->scrollTo(0, 0);
    down(onButton);
    move(onButton + Vec2{10, -10});
    up(onButton + Vec2{10, -10});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViews, PastAnEndItFollowsLessAndSpringsBackWhenLetGo)
{
    slide({200, 200}, {300, 200});
    // Beyond an end the content follows at 0.4 of the finger: 100 to the right gives -40, and at
    // the far end 100 to the left gives 600 + 40.
    EXPECT_FLOAT_EQ(view->offset(), -40);
    up({300, 200});
    const auto back = glide();
    EXPECT_EQ(view->offset(), 0);
    EXPECT_LE(back.size(), 20U);

    view->scrollTo(0, 600);
    slide({400, 200}, {300, 200});
    EXPECT_FLOAT_EQ(view->offset(), 640);
    up({300, 200});
    glide();
    EXPECT_EQ(view->offset(), 600);
}

TEST_F(ScrollViews, AFlickCoastsOnSlowingDownWhileALetGoAtRestDoesNot)
{
    // Gives a range of 3600, so that the coasting stops by itself and not at an end.
    view->setContentSize({4000, 200});
    down({450, 200});
    for (int i = 1; i <= 4; ++i)
        move({450 - 30.0F * i, 200});
    up({330, 200});
    const float released = view->offset();
    const auto coast = glide();
    ASSERT_GE(coast.size(), 10U);
    EXPECT_GT(view->offset(), released + 100);
    EXPECT_LT(view->offset(), view->range());
    // Compares each step with the one before, hence the start at the third offset; the small
    // allowance is for rounding.
    for (std::size_t i = 2; i < coast.size(); ++i)
        EXPECT_LE(coast[i] - coast[i - 1], coast[i - 1] - coast[i - 2] + 1e-3F) << "slowing, frame " << i;

    const float before = view->offset();
    slowDrag({450, 200}, {330, 200});
    EXPECT_FLOAT_EQ(view->offset(), before + 120);
    EXPECT_THAT(glide(), IsEmpty());
}

TEST_F(ScrollViews, AFlickTowardAnEndOvershootsALittleAndComesBack)
{
    view->scrollTo(0, 400);
    down({450, 200});
    for (int i = 1; i <= 4; ++i)
        move({450 - 30.0F * i, 200});
    up({330, 200});
    const auto coast = glide();
    const float farthest = *std::ranges::max_element(coast);
    EXPECT_GT(farthest, 600);
    EXPECT_LE(farthest, 660);
    EXPECT_EQ(view->offset(), 600);
}

TEST_F(ScrollViews, ATimedScrollRunsEvenlyAndReplacesTheOneUnderWay)
{
    view->scrollTo(2, 600);
    runFor(1);
    EXPECT_NEAR(view->offset(), 300, 1e-3);
    // Starts from where the first scroll had got to, 300, so one second of the two brings it to
    // 150.
    view->scrollTo(2, 0);
    runFor(1);
    EXPECT_NEAR(view->offset(), 150, 1e-3);
    runFor(1);
    EXPECT_EQ(view->offset(), 0);
    view->scrollTo(0, 250);
    EXPECT_EQ(view->offset(), 250);

    // A finger stops it.
    view->scrollTo(2, 600);
    runFor(0.5);
    slowDrag({300, 200}, {200, 200});
    const float held = view->offset();
    runFor(1);
    EXPECT_EQ(view->offset(), held);
}

TEST_F(ScrollViews, WhatLiesOutsideTheViewIsNeitherHitNorDrawn)
{
    view->content()->addChild(create<Swatch>(Vec2{40, 40}, red), Vec2{600, 150});
    // Its middle is at 100 + 700 = 800 on the screen, 300 past the view's right edge. After
    // scrolling by 400 it is at 400. Adding 10 tells its clicks from those of the fixture's
    // button.
    view->content()->addChild(create<Button>("button.png", [this] { clicks += 10; }), Vec2{700, 100});
    EXPECT_NE(capture().at({720, 270}), red);
    tap({800, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(heard, ElementsAre("began 800 200", "ended 800 200"));

    view->scrollTo(0, 400);
    EXPECT_EQ(capture().at({320, 270}), red);
    tap({400, 200});
    EXPECT_EQ(clicks, 10);
}

TEST_F(ScrollViews, WhenNotDraggableItsButtonsWorkAndWhenDisabledNothingInItDoes)
{
    view->setDraggable(false);
    slowDrag({450, 200}, {300, 200});
    EXPECT_EQ(view->offset(), 0);
    tap({150, 200});
    EXPECT_EQ(clicks, 1);

    view->setEnabled(false);
    tap({150, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(heard, ElementsAre("began 450 200", "moved 420 200", "moved 390 200", "moved 360 200",
                                   "moved 330 200", "moved 300 200", "ended 300 200", "began 150 200",
                                   "ended 150 200"));
}

TEST_F(ScrollViews, AVerticalContentHangsFromTheTopAndRisesUnderAnUpwardDrag)
{
    auto* column = scene->addChild(
        create<ScrollView>(ScrollView::Direction::Vertical, Vec2{200, 400}, Vec2{200, 1000}), Vec2{550, 100});
    int top = 0;
    int lower = 0;
    // At offset 0 the view shows content from 600 to 1000, so 950 appears at 100 + 950 - 600 = 450
    // and 750 at 250. Dragging up by 200 puts the lower button where the top one was.
    column->content()->addChild(create<Button>("button.png", [&] { ++top; }), Vec2{100, 950});
    column->content()->addChild(create<Button>("button.png", [&] { ++lower; }), Vec2{100, 750});
    tap({650, 450});
    tap({650, 250});
    EXPECT_EQ(top, 1);
    EXPECT_EQ(lower, 1);

    slowDrag({650, 200}, {650, 400});
    EXPECT_EQ(column->offset(), 200);
    tap({650, 450});
    EXPECT_EQ(top, 1);
    EXPECT_EQ(lower, 2);
}

TEST_F(ScrollViews, ANewContentSizeKeepsTheOffsetAsFarAsItAllows)
{
    view->scrollTo(0, 500);
    view->setContentSize({1200, 200});
    EXPECT_EQ(view->offset(), 500);
    view->setContentSize({700, 200});
    EXPECT_EQ(view->offset(), 300);
    // Narrower than the view, so the range is 0 rather than negative.
    view->setContentSize({100, 200});
    EXPECT_EQ(view->offset(), 0);
    EXPECT_EQ(view->range(), 0);
}

} // namespace
} // namespace test
