/*
 * Drives a view of four pages with swipes and direct calls, and checks where it comes to rest. A
 * swipe drags the content; on release the view picks a page from the distance and the speed,
 * reports it at once and then glides there. The tests therefore check the page before and after
 * the glide, and let the content settle before the next case. The last test reads the page dots
 * from captured pixels.
 */
#include "SteppedEngine.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"

#include <gmock/gmock.h>

namespace test {
namespace {

constexpr Color yellow{255, 255, 0, 255};
constexpr Color magenta{255, 0, 255, 255};

// Four pages of 400 x 300 with their lower left at (100, 100); the first has a button in its middle.
class PageViews : public SteppedEngine
{
protected:
    PageViews()
    {
        writePicture("button.png", {60, 60});
        for (int i = 0; i < 4; ++i)
            pages.push_back(view->addPage());
        pages[0]->addChild(create<Button>("button.png", [this] { ++clicks; }), pages[0]->centre());
    }

    void comeToRest()
    {
        // The limit of 120 frames turns a glide that never ends into a failure instead of a hang.
        for (int i = 0; i < 120 && view->content()->isBusy(); ++i)
            frame();
        ASSERT_FALSE(view->content()->isBusy());
    }

    PageView* view = scene->addChild(create<PageView>(Vec2{400, 300}), Vec2{100, 100});
    std::vector<Node*> pages;
    int clicks = 0;
};

struct Swipe
{
    const char* name;
    int fromPage;
    float distance; // to the left
    int moves;      // one a frame
    bool rests;     // before the finger goes up
    int page;
};

TEST_F(PageViews, ASwipeOfAQuarterPageOrAFlickTurnsOnePageAndItComesToRest)
{
    // A page is 400 wide, so 50 is too little to turn it and 120 is enough, while 700 still turns
    // only one. The short flick covers just 60 but is released while moving. Beyond the first and
    // last page there is nothing to turn to.
    const Swipe swipes[] = {
        {"a short drag", 0, 50, 5, true, 0},       {"a quarter page", 0, 120, 5, true, 1},
        {"nearly two pages", 0, 700, 10, true, 1}, {"back a quarter page", 2, -120, 5, true, 1},
        {"a short flick", 0, 60, 3, false, 1},     {"past the first", 0, -200, 5, true, 0},
        {"past the last", 3, 300, 5, true, 3},
    };
    const Vec2 middle = Vec2{100, 100} + view->centre();
    for (const Swipe& swipe : swipes) {
        SCOPED_TRACE(swipe.name);
        view->scrollToPage(swipe.fromPage);
        comeToRest();
        down(middle);
        // Spreads the distance evenly: 120 in 5 moves gives steps of 24.
        for (int i = 1; i <= swipe.moves; ++i)
            move(middle - Vec2{swipe.distance * static_cast<float>(i) / static_cast<float>(swipe.moves), 0});
        // Resting lets the speed die away, so that the distance alone decides.
        if (swipe.rests)
            runFor(0.2);
        up(middle - Vec2{swipe.distance, 0});
        EXPECT_EQ(view->currentPage(), swipe.page) << "at once";
        comeToRest();
        EXPECT_EQ(view->currentPage(), swipe.page);
        EXPECT_EQ(view->offset(), 400.0F * static_cast<float>(swipe.page));
    }
    // On the first page the swipes begin right on the button, so the view has to take the touch
    // away from it.
    EXPECT_EQ(clicks, 0) << "a swipe is no click";
    view->scrollToPage(0);
    comeToRest();
    tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PageViews, ScrollingToAPageGlidesThereAndAPageThatDoesNotExistChangesNothing)
{
    EXPECT_EQ(view->pageCount(), 4);
    EXPECT_EQ(pages[2]->size(), Vec2(400, 300));
    view->scrollToPage(3);
    EXPECT_EQ(view->currentPage(), 3);
    runFor(0.2);
    // Page 3 lies at 3 * 400 = 1200. After 0.2 seconds the glide is past half way but not there
    // yet.
    EXPECT_GT(view->offset(), 600);
    EXPECT_LT(view->offset(), 1200);
    runFor(0.2);
    EXPECT_EQ(view->offset(), 1200);
    for (const int missing : {4, -1}) {
        view->scrollToPage(missing);
        EXPECT_EQ(view->currentPage(), 3);
        EXPECT_FALSE(view->content()->isBusy());
    }
}

TEST_F(PageViews, TheDotsShowWhichPageIsCurrent)
{
    view->indicator.position.y -= 5;
    view->indicator.current = yellow;
    view->indicator.others = magenta;
    const auto dots = [&] {
        const Image shown = capture();
        std::vector<Color> colours;
        colours.reserve(4);
        // The middle of the view is at x 300 and the dots are 32 apart, so they are read at 252,
        // 284, 316 and 348.
        for (int i = 0; i < 4; ++i)
            colours.push_back(shown.at(Vec2{300 + (i - 1.5F) * 32, 100 + 13}));
        return colours;
    };
    EXPECT_THAT(dots(), testing::ElementsAre(yellow, magenta, magenta, magenta));
    view->scrollToPage(2);
    // One frame is enough: the dots follow the chosen page, not the content, which is still
    // gliding.
    frame();
    EXPECT_THAT(dots(), testing::ElementsAre(magenta, magenta, yellow, magenta));
}

} // namespace
} // namespace test
