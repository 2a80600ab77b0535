/*
 * Plays the decorating screen from the first choice of a sweet to the camera. Using an item runs
 * through the category's button, its panel, a thumbnail and, except for fruit, a tap on the pie;
 * one use from each of the three categories brings Next. Next moves the plate to the middle and
 * saves the picture, after which bites open holes and the tenth brings the camera. The fruits and
 * the cutter are set in the shared state before the screen is opened. Points on the pie are worked
 * out from where the plate stands at that moment.
 */
#include "support/GameTest.h"

#include "app/DishPicture.h"
#include "app/Host.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "screens/GameScreen.h"

#include <ranges>

namespace test {
namespace {

// The values index names[], so both lists have to keep the same order.
enum class Category
{
    Candy,
    Sprinkle,
    Fruit,
};

struct CategoryNames
{
    const char* button;
    // This and the next field are formats that take the item number: sweet 2 has the thumbnail
    // FP_candy_thumb2.png and lies on the pie as FP_candy2.png.
    const char* thumbnail;
    const char* onPie;
};

constexpr CategoryNames names[] = {
    {"BT_Candy.png", "FP_candy_thumb%d.png", "FP_candy%d.png"},
    {"BT_Sprinkle.png", "FP_sprinkles_thumb%d.png", "FP_sprinkles%d.png"},
    {"BT_Fruit.png", "decoration_fruit_thumb%d.png", "decoration_fruit_%d.png"},
};

const CategoryNames& namesOf(Category category)
{
    return names[static_cast<int>(category)];
}

class DecorateThePie : public SizedGameTest
{
protected:
    void SetUp() override
    {
        SizedGameTest::SetUp();
        // Slots 1 to 3 hold the chosen fruits, and the first test looks for pieces of 1, 5 and 8.
        // Slot 0 is filler.
        state.Fruit_Number = {0, 1, 5, 8};
        state.FP_MoldIndex = 6;
        open("FruitPie_Level10");
    }

    // A point of the plate's picture, 540 by 420, wherever the plate stands.
    Vec2 onPlate(float x, float y) const
    {
        // The plate is looked up on every call, so the points stay right after it has jumped to
        // the middle. (270, 210) is the centre of its picture; innerSpot() lies about 16 to the
        // left of that and 43 above it, before scaling. The plate has to be on show.
        return spotOf(*game->find("FP_screen9_pie_plate.png")) +
               Vec2{x - 270, y - 210} * currentScreen().scaleFactorMin;
    }
    // One of the places for sweets and sprinkles, and a point between them.
    Vec2 innerSpot() const { return onPlate(253.89F, 253.03F); }
    Vec2 rimSpot() const { return onPlate(146.07F, 370.84F); }
    Vec2 offTheSpots() const { return onPlate(30, 100); }

    void tapThumbnail(Category category, int item)
    {
        const Sprite* thumb = game->find(formatted(namesOf(category).thumbnail, item));
        // A failed assertion here ends this helper but not the test that called it.
        ASSERT_TRUE(thumb) << formatted(namesOf(category).thumbnail, item) << " is not on show";
        game->tap(spotOf(*thumb));
    }

    // Opens the category and uses item 2, which needs no video.
    void use(Category category, Vec2 spot)
    {
        tapOn(namesOf(category).button);
        waitForInput();
        tapThumbnail(category, 2);
        // Fruit goes onto the pie with the tap on its thumbnail, so its spot is ignored and a
        // caller may pass an empty one.
        if (category != Category::Fruit)
            game->tap(spot);
        waitForInput();
    }

    static Image drawn(std::initializer_list<const Node*> nodes)
    {
        const auto canvas = share(create<RenderTexture>(visibleSize()));
        canvas->draw(nodes);
        return canvas->pixels();
    }
    Image barePlate() const
    {
        return drawn({game->find("bg.png"), game->find("table.png"), game->find("FP_screen9_pie_plate.png")});
    }
};

TEST_P(DecorateThePie, EachCategoryCountsOnceInAnyOrderAndThenNextShows)
{
    EXPECT_NEAR(waitForInput(), 1 + 1.61, 0.07);
    EXPECT_EQ(heard(), (Sounds{{1, "FruitPie9.mp3"}}));
    EXPECT_TRUE(shows("FP_screen7_pie_ani_6_3.png")) << "the chosen cutter's baked top";
    // The underscore after the number ends it, so that fruit 1 does not also count names in which
    // more digits follow.
    for (const int fruit : {1, 5, 8})
        EXPECT_EQ(countShown(formatted("FP_screen4_%d_", fruit)), 12) << "fruit " << fruit;

    using enum Category;
    const std::vector<std::vector<Category>> orders = {{Candy, Sprinkle, Fruit}, {Fruit, Sprinkle, Candy}};
    for (const auto& order : orders) {
        // Opening the screen again starts the count of categories afresh for the second order.
        open("FruitPie_Level10");
        waitForInput();
        use(order[0], innerSpot());
        use(order[1], rimSpot());
        // The first category again counts nothing.
        use(order[0], rimSpot());
        // Longer than the 3 s between the last use and Next measured below, so a Next wrongly on
        // its way would have appeared by now.
        game->wait(4);
        EXPECT_FALSE(nextShows()) << "two categories are not enough";

        mark();
        use(order[2], innerSpot());
        ASSERT_TRUE(game->waitUntil([this] { return nextShows(); }, 5));
        const double shown = sinceMark();
        // Lets the sounds that come with Next be recorded before the list is read.
        game->wait(0.1);
        const Sounds last = heard();
        ASSERT_FALSE(last.empty());
        const char* useSound = order[2] == Fruit ? "particle.mp3" : "decoration_tap.mp3";
        // Finds the first match. When fruit comes last, its use and the arrival of Next both play
        // particle.mp3, and the earlier one is the use.
        const auto used = std::ranges::find(last, useSound, &Heard::sound);
        ASSERT_NE(used, last.end());
        EXPECT_NEAR(shown - used->time, 3, 0.07) << "the flourish";
        EXPECT_THAT(last, Contains(Heard{shown, "particle.mp3"}));
        EXPECT_THAT(last, Contains(Heard{shown, praise}));
        for (const Category each : order)
            EXPECT_TRUE(shows(formatted(namesOf(each).onPie, 2))) << namesOf(each).onPie;
    }
}

TEST_P(DecorateThePie, ASweetGoesOnlyOnASpotAndOnlyOnceChosen)
{
    waitForInput();
    tapOn("BT_Candy.png");
    waitForInput();
    mark();
    game->tap(innerSpot());
    EXPECT_THAT(heard(), IsEmpty()) << "no sweet chosen yet";

    // The first sweet waits for its video, which the host grants in its own time.
    const int locks = countShown("video_btn.png");
    EXPECT_GE(locks, 2) << "on the sweets in the window";
    // The sweet is still locked, so this tap asks the host for a video and chooses nothing. The
    // tap on the pie after it therefore adds no sound.
    tapThumbnail(Category::Candy, 1);
    game->tap(innerSpot());
    EXPECT_EQ(heard(), (Sounds{{0.02, "button.mp3"}}));
    EXPECT_EQ(hostRequests(), (std::vector<std::string>{"loadAdcolony_Reward"}));
    EXPECT_EQ(state.requestVideoItemIndex, 35);
    // Stands in for the host's answer that the video was watched. The unlock does not choose the
    // sweet, so its thumbnail is tapped again further down.
    game::callbacks::myCppFunction();
    game->frame();
    game->frame();
    EXPECT_EQ(countShown("video_btn.png"), locks - 1);

    tapThumbnail(Category::Candy, 1);
    mark();
    game->tap(offTheSpots());
    EXPECT_THAT(heard(), IsEmpty()) << "on the plate, off the spots";
    game->tap(innerSpot());
    game->tap(innerSpot());
    EXPECT_EQ(heard(), (Sounds{{0.02, "decoration_tap.mp3"}})) << "input is off while it grows";
    game->wait(0.4);
    const Sprite* candy = game->find("FP_candy1.png");
    ASSERT_TRUE(candy);
    EXPECT_NEAR(candy->scale().x, 0.55F, 1e-4);
    EXPECT_NE(candy->rotation(), 0);
    EXPECT_LT(std::abs(spotOf(*candy).x - innerSpot().x) + std::abs(spotOf(*candy).y - innerSpot().y), 2);

    // The sprinkles, then back to the sweets: the chosen one is still chosen.
    tapOn("BT_Sprinkle.png");
    mark();
    game->tap(rimSpot());
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(countShown("video_btn.png"), locks) << "the sprinkles' own locks";
    tapOn("BT_Candy.png");
    game->tap(rimSpot());
    game->wait(0.4);
    EXPECT_EQ(countShown("FP_candy1.png"), 2);
}

// Every launch locks the items up to 35 again; the later keys stay as the host left them.
TEST_P(DecorateThePie, AVideoUnlockAbove35OutlivesALaunchAnd35DoesNot)
{
    const auto lockedIn = [this](Category category) {
        tapOn(namesOf(category).button);
        waitForInput();
        return countShown("video_btn.png");
    };
    waitForInput();
    const int candyLocks = lockedIn(Category::Candy);
    const int sprinkleLocks = lockedIn(Category::Sprinkle);
    // Item 1 of the sweets goes with key 35 and item 1 of the sprinkles with key 40, one on either
    // side of the limit that a launch resets.
    for (const Category category : {Category::Candy, Category::Sprinkle}) {
        tapOn(namesOf(category).button);
        waitForInput();
        tapThumbnail(category, 1);
        game::callbacks::myCppFunction();
        game->wait(0.1);
    }
    EXPECT_EQ(lockedIn(Category::Candy), candyLocks - 1);

    launch({.size = GetParam()});
    // The new launch needs its fruits set again before the screen is opened.
    state.Fruit_Number = {0, 1, 5, 8};
    open("FruitPie_Level10");
    waitForInput();
    EXPECT_EQ(lockedIn(Category::Candy), candyLocks) << "key 35 is locked again";
    EXPECT_EQ(lockedIn(Category::Sprinkle), sprinkleLocks - 1) << "key 40 stays open";
}

// A category's badges come with its first opening, and the next look for rewards takes off those that an
// earlier run unlocked. Doing so gives input back, here while the panel is still sliding in.
TEST_P(DecorateThePie, AnUnlockFromAnEarlierRunGivesInputBackWhileThePanelSlidesIn)
{
    // The run without the unlock comes first as the control: the same tap at the same stage has to
    // stay silent there.
    for (const bool watchedBefore : {false, true}) {
        settings().setBool(game::videoUnlockKey(40), watchedBefore);
        open("FruitPie_Level10");
        waitForInput();
        mark();
        tapOn("BT_Sprinkle.png");
        const float margin = 80 * currentScreen().scaleFactorMin;
        ASSERT_TRUE(game->waitUntil(
            [&] {
                // Waits until the thumbnail is 80 scaled units inside the upper edge, where a tap
                // can hit it although it is still moving.
                const Sprite* thumb = game->find(formatted(namesOf(Category::Sprinkle).thumbnail, 2));
                return thumb && spotOf(*thumb).y < visibleSize().y - margin;
            },
            1));
        ASSERT_LT(sinceMark(), 0.9) << "the panel is still on its way";
        mark();
        // Item 2 needs no video, so silence here means that input is off and not that the item is
        // locked.
        tapThumbnail(Category::Sprinkle, 2);
        const Sounds heardAtOnce = watchedBefore ? Sounds{{0.02, "button.mp3"}} : Sounds{};
        EXPECT_EQ(heard(), heardAtOnce) << (watchedBefore ? "key 40 was true before" : "no key was");
    }
}

TEST_P(DecorateThePie, ThePictureHoldsTheDecoratedPieWithoutBitesAndTheCameraLeads)
{
    waitForInput();
    use(Category::Fruit, {});
    use(Category::Candy, innerSpot());
    use(Category::Sprinkle, rimSpot());
    ASSERT_TRUE(game->waitUntil([this] { return nextShows(); }, 5));
    game->wait(2);
    // Kept as offsets from the plate's centre, because the plate moves after Next. Added to the
    // new centre, they give the same two decorations again.
    const Vec2 candy = spotOf(*game->find("FP_candy2.png")) - onPlate(270, 210);
    const Vec2 topping = spotOf(*game->find("decoration_fruit_2.png")) - onPlate(270, 210);

    // A bite while the plate jumps to the middle counts, but its hole is lost in the picture.
    mark();
    tapOn("BT_Level_Next.png");
    game->wait(0.5);
    game->tap(onPlate(270, 210));
    game->wait(0.6);
    // The time counts from the mark, so the 5.75 s include the 1.1 s already waited above.
    EXPECT_NEAR(waitForInput(), 1 + 4.75, 0.07) << "the sign has landed";
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}, {0.52, "eat_sound_effect.mp3"}, {0.82, "yummy.mp3"}}));
    EXPECT_FALSE(shows("BT_Candy.png"));
    const Image picture = savedPicture();
    const Image screen = game->engine().capture();
    ASSERT_EQ(picture.width, screen.width);
    ASSERT_EQ(picture.height, screen.height);
    const Vec2 middle = onPlate(270, 210);
    const Image bare = barePlate();
    // Each point has to differ clearly from the bare plate and also match the screen, which rules
    // out both an empty pie and a picture taken with the plate elsewhere.
    for (const Vec2 spot : {middle, middle + candy, middle + topping}) {
        EXPECT_GT(distance(picture.at(spot), bare.at(spot)), 40) << "the pie and what is on it";
        EXPECT_LT(distance(picture.at(spot), screen.at(spot)), 16) << PrintToString(spot);
    }
    const Image wall = drawn({game->find("bg.png"), game->find("table.png")});
    for (const Vec2 spot : {onScreen(68, 950), onScreen(710, 950), onScreen(384, 50), onScreen(91, 660)})
        EXPECT_LT(distance(picture.at(spot), wall.at(spot)), 12) << "no menu, controls or banner there";

    // Bites open holes onto the bare plate, and ten of them bring the camera.
    mark();
    // With the bite during the jump these make nine, one short of the camera. The single tap
    // further down is the tenth.
    for (int bite = 0; bite < 8; ++bite)
        game->tap(middle);
    game->wait(2);
    EXPECT_FALSE(shows("BT_camera.png")) << "eight bites and the one in the jump";
    EXPECT_LE(distance(game->engine().capture().at(middle), bare.at(middle)), 2) << "the bare plate";
    EXPECT_EQ(heard().size(), 8U) << "by the time a line would be said, the count is past three";
    game->tap(middle);
    game->wait(2);
    EXPECT_TRUE(shows("BT_camera.png"));
    EXPECT_EQ(savedPicture().pixels, picture.pixels) << "no bite reaches the saved picture";

    mark();
    tapOn("BT_camera.png");
    EXPECT_TRUE(reaches("LastScreen"));
    EXPECT_NEAR(sinceMark(), 0.4 + 0.5, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "camera.mp3"}}));
}

INSTANTIATE_TEST_SUITE_P(, DecorateThePie, bothSizes, sizeName);

} // namespace
} // namespace test
