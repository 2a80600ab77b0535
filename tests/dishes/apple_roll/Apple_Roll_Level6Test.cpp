/*
 * Plays the Apple Roll decorating and eating screen by touch and checks its sounds, timing,
 * sprites and saved picture at both sizes. Set-up opens the screen, so each test starts at its
 * beginning. mark() restarts the clock and the list of sounds that sinceMark(), waitForInput() and
 * heard() report from, so it belongs directly before the action being measured. One test dusts and
 * decorates step by step, while the other two let decorate() reach the Next button and then follow
 * the saved picture, or make saving it fail. Pixel checks compare the screen with a reference
 * drawn from a few chosen nodes.
 */
#include "support/GameTest.h"

#include "app/GameState.h"
#include "app/Host.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/Files.h"
#include "screens/GameScreen.h"

#include <ranges>

namespace test {
namespace {

class DecorateAndEat : public SizedGameTest
{
protected:
    void SetUp() override
    {
        SizedGameTest::SetUp();
        // Twice, so that the splash screen's sounds are not heard while it leaves.
        open("Apple_Roll_Level6");
        open("Apple_Roll_Level6");
    }

    static Vec2 shakerRest() { return at(655, 590) + tableLift(); }
    static Vec2 overTheRoll() { return at(373, 532) + tableLift(); }
    // Added to every point that lies on the table. It is zero where both scale factors agree; with
    // 1.2 against 1.0 it is 0.2 * 379 = 75.8 upwards.
    static Vec2 tableLift()
    {
        return {0, (currentScreen().scaleFactorY - currentScreen().scaleFactorMin) * 379};
    }

    // Drags the waiting shaker over the roll in one move: the mark is the moment of the drop.
    void shake()
    {
        // The touch comes before the mark, so the sound of picking the shaker up is not in what
        // heard() returns afterwards.
        game->down(shakerRest());
        mark();
        game->move(overTheRoll());
        game->lift();
    }

    Vec2 thumbnail(int syrup) const
    {
        // A missing thumbnail fails the test but does not end it: the caller then gets the zero
        // point instead of a null sprite being read.
        const Sprite* thumb = game->find(formatted("decoration_syrup_thumb%d.png", syrup));
        EXPECT_TRUE(thumb) << "syrup " << syrup << " is not on show";
        return thumb ? spotOf(*thumb) : Vec2{};
    }

    // Lets the player decorate until the Next button shows, and the sparkles have gone.
    void decorate()
    {
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE(game->waitUntil([this] {
            if (!nextShows())
                makeMove(*game);
            return nextShows();
        }));
        game->wait(2);
    }

    // Draws just the given nodes onto a canvas of the visible size, so its pixels can be compared
    // one to one with a capture at the same spot.
    static Image drawn(std::initializer_list<const Node*> nodes)
    {
        const auto canvas = share(create<RenderTexture>(visibleSize()));
        canvas->draw(nodes);
        return canvas->pixels();
    }

    // The picture that the plate, the table and the wall make by themselves.
    Image kitchenAlone() const
    {
        return drawn({game->find("bg.png"), game->find("table.png"), game->find("AP_screen6_plate.png")});
    }

    // Call it only while the plate is on show, since the sprite found is used without a check.
    Vec2 plateCentre() const { return spotOf(*game->find("AP_screen6_plate.png")); }
};

TEST_P(DecorateAndEat, TheShakersDustTheRollAndTheFirstSyrupEndsTheDecorating)
{
    EXPECT_NEAR(waitForInput(), 1, 0.05) << "for the menu, before the shaker is ready";
    game->wait(2.5);
    EXPECT_EQ(heard(), (Sounds{{0.7, "Apple_Roll8.mp3"}}));

    mark();
    game->drag(shakerRest(), at(700, 820));
    EXPECT_NEAR(waitForInput(), 0.3 + 0.8, 0.07) << "let go beside the roll, the shaker goes back";
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_TRUE(shows("FP_screen5_cinnamon_shadow.png"));

    shake();
    game->wait(2.2);
    EXPECT_TRUE(shows("FP_screen5_cinnamon1.png")) << "tipped over the roll";
    // Counted from the drop, so the 2.2 s already waited are part of the 6.1. The second shaker is
    // timed without that wait and expects the same number.
    EXPECT_NEAR(waitForInput(), 6.1, 0.07) << "the sugar is ready";
    EXPECT_EQ(heard(), (Sounds{{1.6, "add_powder.mp3"}, {4.1, "particle.mp3"}})) << "a sparkle, no praise";
    EXPECT_TRUE(shows("AP_screen6_plate_roll_cinnamon.png"));
    EXPECT_FALSE(shows("AP_screen6_plate_roll_sugar.png"));

    shake();
    EXPECT_NEAR(waitForInput(), 6.1, 0.07) << "the syrups are in";
    EXPECT_EQ(heard(), (Sounds{{1.6, "add_powder.mp3"}, {4.1, "particle.mp3"}}));
    EXPECT_TRUE(shows("AP_screen6_plate_roll_sugar.png"));

    // The strip scrolls under the finger, and a drag chooses nothing.
    mark();
    const Vec2 second = thumbnail(2);
    slowDrag(second, second - onScreen(150, 0));
    // The finger moves 150 to the left, and the strip has to follow by more than 100.
    EXPECT_LT(thumbnail(2).x, second.x - onScreen(100, 0).x);
    EXPECT_EQ(heard(), Sounds{});
    // Both counts go by the start of the name, so they are equal only while no syrup itself, such
    // as decoration_syrup_1.png, is on show.
    EXPECT_EQ(countShown("decoration_syrup_"), countShown("decoration_syrup_thumb"));
    // The way back is 400 after only 150 out, so ending exactly where it began shows that the
    // strip stops at its start.
    slowDrag(thumbnail(2), thumbnail(2) + onScreen(400, 0));
    EXPECT_EQ(thumbnail(2), second) << "back at the start";

    // The first syrup waits for its video, which the host grants in its own time.
    const int locks = countShown("video_btn.png");
    mark();
    game->tap(thumbnail(1));
    game->wait(1);
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_EQ(hostRequests(), (std::vector<std::string>{"loadAdcolony_Reward"}));
    EXPECT_EQ(state.requestVideoItemIndex, 11);
    EXPECT_FALSE(shows("decoration_syrup_1.png"));
    EXPECT_EQ(countShown("video_btn.png"), locks);

    // Stands in for the host granting the video. The frames after it let the screen take the grant
    // up, and exactly one lock goes.
    game::callbacks::myCppFunction();
    game->frame();
    game->frame();
    EXPECT_EQ(countShown("video_btn.png"), locks - 1);

    mark();
    game->tap(thumbnail(1));
    EXPECT_TRUE(shows("decoration_syrup_1.png"));
    EXPECT_FALSE(nextShows());
    // Next is absent right after the tap and due 3 s later; the limit of 4 s leaves room to
    // measure a late one instead of hanging.
    ASSERT_TRUE(game->waitUntil([this] { return nextShows(); }, 4));
    EXPECT_NEAR(sinceMark(), 3, 0.07);
    game->wait(0.5);
    EXPECT_EQ(
        heard(),
        (Sounds{{0, "button.mp3"}, {0, "particle.mp3"}, {0, praise}, {3, "particle.mp3"}, {3, praise}}));

    mark();
    game->tap(thumbnail(2));
    // Longer than the 3 s after which the first syrup brought its second sparkle, so a repeated
    // one would be heard here.
    game->wait(4);
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}, {0, "particle.mp3"}, {0, praise}})) << "no second flourish";
    EXPECT_TRUE(shows("decoration_syrup_2.png"));
    EXPECT_FALSE(shows("decoration_syrup_1.png"));
}

TEST_P(DecorateAndEat, ThePictureHoldsTheDishAloneAndEveryBiteShowsThePlate)
{
    ASSERT_NO_FATAL_FAILURE(decorate());
    // Has to be drawn before Next is tapped, to show the plate as it is while the decorating is
    // still open.
    const Image dish = kitchenAlone();

    mark();
    tapOn("BT_Level_Next.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    const Image picture = savedPicture();
    // Fatal, because the loop below uses one index for both pictures.
    ASSERT_EQ(picture.width, dish.width);
    ASSERT_EQ(picture.height, dish.height);
    std::size_t off = 0;
    for (std::size_t i = 0; i < dish.pixels.size(); ++i)
        off += distance(picture.pixels[i], dish.pixels[i]) > 40 ? 1 : 0;
    // Single pixels may differ, at edges for example: of a million, fewer than 2000 may be more
    // than 40 away.
    EXPECT_LT(static_cast<double>(off), 0.002 * static_cast<double>(dish.pixels.size())) << "the dish alone";
    // Where the menu, the Next button, the panel and the house banner were.
    for (const Vec2 spot : {onScreen(68, 950), onScreen(710, 950), onScreen(710, 850),
                            at(384, 834) + tableLift(), onScreen(384, 50)})
        EXPECT_LT(distance(picture.at(spot), dish.at(spot)), 12) << testing::PrintToString(spot);

    EXPECT_NEAR(waitForInput(), 4.75, 0.07) << "the sign has landed";
    // Drawn afresh from the nodes as they stand now, since the roll must be missing from this
    // reference: the next check relies on it.
    const Image bare = kitchenAlone();
    const Vec2 bite = plateCentre();
    const Vec2 besideTheBite = bite + Vec2{80 * currentScreen().scaleFactorMin, 0};
    // Without a roll here to begin with, finding the bare plate after the bite would prove
    // nothing.
    ASSERT_GT(distance(game->engine().capture().at(bite), bare.at(bite)), 40) << "the roll lies there";

    mark();
    game->tap(onScreen(384, 950) + Vec2{0, -120});
    game->tap(bite);
    game->wait(2);
    // The first tap is silent. The bite follows at 0.02 s, and its voice 0.3 s after that, at
    // 0.32.
    EXPECT_EQ(heard(), (Sounds{{0.02, "eat_sound_effect.mp3"}, {0.32, "yummy.mp3"}}))
        << "beside the plate, nothing";
    const Image bitten = game->engine().capture();
    EXPECT_LE(distance(bitten.at(bite), bare.at(bite)), 2) << "the plate, without a glow of the roll";
    EXPECT_GT(distance(bitten.at(besideTheBite), bare.at(besideTheBite)), 40) << "the rest of the roll stays";

    // What is said depends on the count when it is said.
    mark();
    game->tap(bite + Vec2{0, 20});
    game->tap(bite + Vec2{0, -20});
    game->wait(1);
    // The second bite speaks at 0.3 s, when the third, at 0.03 s, is already counted, so both say
    // the words for three.
    EXPECT_EQ(heard(), (Sounds{{0, "eat_sound_effect.mp3"},
                               {0.03, "eat_sound_effect.mp3"},
                               {0.3, "my_favorite-02.mp3"},
                               {0.33, "my_favorite-02.mp3"}}));

    // Six more bites, which with the three before make nine.
    for (int eaten = 3; eaten < 9; ++eaten)
        game->tap(bite);
    game->wait(2);
    EXPECT_FALSE(shows("BT_camera.png")) << "nine bites are not enough";
    mark();
    game->tap(bite);
    game->tap(bite);
    game->wait(2);
    EXPECT_TRUE(shows("BT_camera.png"));
    // The tenth bite brings the sparkle, the praise and the camera; the eleventh adds its own bite
    // sound but no second celebration.
    EXPECT_EQ(heard(), (Sounds{{0, "eat_sound_effect.mp3"},
                               {0.03, "eat_sound_effect.mp3"},
                               {0.5, "particle.mp3"},
                               {1.5, praise}}));
    // Read from disk again after eleven bites, to be compared pixel by pixel with the first
    // reading.
    const Image eatenPicture = savedPicture();
    EXPECT_EQ(eatenPicture.pixels, picture.pixels) << "no bite reaches the saved picture";

    mark();
    tapOn("BT_camera.png");
    EXPECT_TRUE(reaches("LastScreen"));
    EXPECT_NEAR(sinceMark(), 0.4 + 0.5, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, "camera.mp3"}}));

    // The closing screen shows the roll as it was saved, in a frame at 95 %.
    game->wait(1);
    const Image closing = game->engine().capture();
    const Vec2 middle = visibleSize() / 2;
    for (const Vec2 spot : {bite, besideTheBite})
        EXPECT_LT(distance(around(closing, middle + (spot - middle) * 0.95F), around(picture, spot)), 16)
            << testing::PrintToString(spot);
}

TEST_P(DecorateAndEat, APictureThatCannotBeSavedIsLoggedLeavesNoDraftAndTheFrameStaysEmpty)
{
    const std::filesystem::path place = data.path / game::dishPictureFile;
    // A directory with the picture's own name makes the write fail. It has to be there before Next
    // is tapped, as that is when the picture is saved.
    std::filesystem::create_directory(place);
    ASSERT_NO_FATAL_FAILURE(decorate());
    mark();
    tapOn("BT_Level_Next.png");
    EXPECT_THAT(reported(Topic::Log), Contains(StartsWith("Cannot write " + place.string())));
    EXPECT_TRUE(std::filesystem::is_directory(place));
    for (const auto& entry : std::filesystem::directory_iterator(data.path))
        EXPECT_NE(entry.path().extension(), ".part") << "a draft is left: " << entry.path();

    ASSERT_TRUE(finishScreen(*game));
    EXPECT_TRUE(reaches("LastScreen"));
    game->wait(1);
    const Vec2 middle = visibleSize() / 2;
    // The reference is the closing screen's own wall, drawn without the frame or anything else in
    // front of it.
    EXPECT_LE(distance(game->engine().capture().at(middle), drawn({game->find("bg.png")}).at(middle)), 2)
        << "the wall shows through the frame";
}

INSTANTIATE_TEST_SUITE_P(, DecorateAndEat, bothSizes, sizeName);

} // namespace
} // namespace test
