/*
 * Plays the step that fills a slice and rolls it up: dip the knife, spread the cream, tip the
 * plate of apple pieces over the slice, tap four times to roll it, and carry the roll to the
 * serving plate. That round is played three times, each on a newly made screen, while the count of
 * rolls outlives the screens in shared state. The helpers each play one stage and must be called
 * in that order. Some of them set the mark themselves, so times read afterwards count from the
 * moment they chose.
 */
#include "support/GameTest.h"

#include "app/ScreenManager.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scenes.h"
#include "screens/GameScreen.h"

namespace test {
namespace {

class FillAndRoll : public SizedGameTest
{
protected:
    void SetUp() override
    {
        SizedGameTest::SetUp();
        // Set before the screen opens, so that each test begins with the first roll and not with a
        // count left by earlier play.
        state.Total_Roll = 0;
        // Twice, so that the splash screen's sounds are not heard while it leaves.
        open("Apple_Roll_Level3_1");
        open("Apple_Roll_Level3_1");
    }

    // The finger holds the spreading knife by its handle; the blade spreads up and to the left of it.
    static Vec2 fingerFor(float bladeX, float bladeY) { return at(bladeX + 70, bladeY - 70); }

    // Draws the blade once across the slice, from the right.
    void stroke(float bladeY)
    {
        // The blade is first brought to the right of the slice in 0.1 s and then drawn to the left
        // in 0.3 s, so a stroke takes 0.4 s. The finger travels 70 to the right of the blade, from
        // 670 to 390.
        game->slide(fingerFor(600, bladeY), 0.1);
        game->slide(fingerFor(320, bladeY), 0.3);
    }

    // Praise is the sign that enough of the slice is covered. The answer holds only if the mark
    // was set after any earlier praise.
    bool isCreamed() const { return timeOf(praise) >= 0; }

    void dipTheKnife()
    {
        // The wait matters: the knife can be taken from beside the slice only after it has been
        // dipped and laid there.
        game->tap(at(140, 770));
        waitForInput();
    }

    // Strokes run from y = 600 down to 330 in steps of 30, ten at most, and stop as soon as the
    // slice counts as creamed. The final wait ends 2.7 s after the praise, a little past the 2.5 s
    // at which the plate of pieces can be taken.
    void spreadTheCream()
    {
        mark();
        game->down(at(479, 325));
        for (float y = 600; y > 320 && !isCreamed(); y -= 30)
            stroke(y);
        game->lift();
        // The knife leaves and the plate of pieces comes.
        game->wait(timeOf(praise) + 2.7 - sinceMark());
    }

    // Brings the plate over the slice in one move: the mark is the moment of the drop.
    void tipThePlate()
    {
        // The mark comes after the plate is taken, so the pick-up sound is left out of what is
        // heard next.
        game->down(at(110, 648));
        mark();
        game->move(at(470, 520));
        game->lift();
    }

    void rollUp()
    {
        // Each tap has its own spot, higher than the one before, and counts only once input is
        // back. The last wait also covers the arrival of the serving plate.
        for (const float y : {350, 415, 470, 525}) {
            game->tap(at(450, y));
            waitForInput();
        }
    }

    // The mark is the moment the roll is on the plate.
    void serve()
    {
        game->down(at(450, 465));
        mark();
        game->move(at(110, 648));
        game->lift();
    }

    // Since the mark, or -1.
    double timeOf(const std::string& sound) const
    {
        // The list is kept in a local because the iterator found below points into it.
        const Sounds sounds = heard();
        const auto found = std::ranges::find(sounds, sound, &Heard::sound);
        return found == sounds.end() ? -1 : found->time;
    }

    // The cover is the look of the bare slice lying over the cream; the knife wipes it away and
    // the cream shows through. It is recognised by its type, and the result is null when none is
    // on show.
    const RenderTexture* cover() const
    {
        for (const Sprite* sprite : game->visibleSprites())
            if (const auto* found = dynamic_cast<const RenderTexture*>(sprite))
                return found;
        return nullptr;
    }

    // The heights of the pointing hands on show.
    std::vector<float> handsShown() const
    {
        std::vector<float> hands;
        for (const Sprite* sprite : game->visibleSprites())
            if (sprite->pictureName() == "Indication_Hand.png")
                hands.push_back(spotOf(*sprite).y);
        return hands;
    }
    // Fails on no hand and on two hands as well as on a wrong height. The height is converted to
    // the size under test, and 11 is the leeway in those converted units.
    static Matcher<std::vector<float>> oneHandAt(float y) { return ElementsAre(FloatNear(at(0, y).y, 11)); }

    bool askedForTheEggWash() const
    {
        // If the next screen is registered it has to open within a second; otherwise exactly one
        // log line must say that it was asked for.
        if (std::ranges::count(game::ScreenManager::names(), "Apple_Roll_Level4"))
            return game->waitUntil([this] { return game->screen() == "Apple_Roll_Level4"; }, 1);
        return std::ranges::count(reported(Topic::Log), "There is no screen Apple_Roll_Level4") == 1;
    }
};

// Blade points of one stroke across the slice, and slice points far from it and from the knife.
constexpr Vec2 strokePath[] = {{400, 380}, {460, 380}, {520, 380}};
constexpr Vec2 untouched[] = {{400, 550}, {460, 520}, {520, 560}};

TEST_P(FillAndRoll, TheCreamShowsWhereTheKnifePassedAndNowhereElse)
{
    EXPECT_NEAR(waitForInput(), 1 + 0.5 + 0.5 + 2.18 + 0.15, 0.07);
    EXPECT_EQ(heard(), (Sounds{{2, "Apple_Roll4.mp3"}}));
    EXPECT_THAT(handsShown(), oneHandAt(750)) << "over the knife in the cream";

    mark();
    game->tap(at(140, 770));
    game->tap(at(140, 770));
    EXPECT_NEAR(waitForInput(), 0.7 + 0.7 + 0.5 + 0.5 + 0.7 + 0.15, 0.07)
        << "it dips, comes up creamed and is laid by the slice";
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}})) << "a second tap on the bowl does nothing";
    EXPECT_TRUE(shows("AF_screen3_knife.png"));
    EXPECT_THAT(handsShown(), oneHandAt(409)) << "a hand of its own points at the knife";

    mark();
    game->down(at(479, 325));
    EXPECT_TRUE(handsShown().empty());
    // Taken with the knife already in the hand, as the reference for the slice before any cream.
    const Image bare = game->engine().capture();
    stroke(380);
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}, {0.02, "rubbing_soap.mp3"}}));
    const Image spreading = game->engine().capture();
    ASSERT_TRUE(cover());
    const Image coverPixels = cover()->pixels();
    for (const Vec2 blade : strokePath)
        EXPECT_EQ(coverPixels.at(at(blade.x, blade.y)), transparent) << "colour and alpha wiped together";
    // These points check the opposite: the cover is still opaque there and the picture on the
    // screen has not changed.
    for (const Vec2 point : untouched) {
        EXPECT_EQ(coverPixels.at(at(point.x, point.y)).a, 255);
        EXPECT_LE(distance(spreading.at(at(point.x, point.y)), bare.at(at(point.x, point.y))), 2)
            << "still the bare slice at " << point.x << ", " << point.y;
    }

    mark();
    game->lift();
    EXPECT_NEAR(waitForInput(), 0.5 + 0.15, 0.07) << "let go early, the knife goes back";
    EXPECT_THAT(handsShown(), oneHandAt(409)) << "and its hand starts again beside it";
    mark();
    game->down(at(479, 325));
    EXPECT_EQ(cover()->pixels().at(at(460, 380)), transparent) << "the cream spread so far stays";
    // The strokes are repeated here instead of calling spreadTheCream(), whose closing wait would
    // skip the moments checked next, while the knife is leaving.
    for (float y = 600; y > 320 && !isCreamed(); y -= 30)
        stroke(y);
    // Kept as a number because all the checks that follow, up to the next mark, are timed from
    // this moment.
    const double creamedAt = timeOf(praise);
    ASSERT_GT(creamedAt, 0);
    game->lift();
    EXPECT_TRUE(currentScreen().hasInput()) << "the menu still answers while the knife leaves";
    // At 0.7 s after the creaming the knife is still on show, so it can be tapped on its way out.
    game->wait(creamedAt + 0.7 - sinceMark());
    game->tap(spotOf(*game->find("AF_screen3_knife.png")));
    // The plate of pieces can be taken once it has come, 2.5 s after the cream is spread.
    game->wait(creamedAt + 2.45 - sinceMark());
    game->tap(at(110, 648));
    EXPECT_NEAR(timeOf("particle.mp3"), creamedAt + 0.5, 0.02);
    // The one button sound is from taking the knife up again after the mark; a second would mean
    // that the leaving knife had answered.
    EXPECT_EQ(std::ranges::count(heard(), "button.mp3", &Heard::sound), 1)
        << "the leaving knife cannot be taken again";
    EXPECT_EQ(timeOf("tool_pick_up.mp3"), -1) << "the plate is not ready yet";
    EXPECT_FALSE(shows("AF_screen3_knife.png"));
    // Carries the time from 2.45 s to just past 2.5 s, when the plate can be taken.
    game->wait(0.1);

    const Image creamed = game->engine().capture();
    for (const Vec2 blade : strokePath)
        EXPECT_LE(distance(spreading.at(at(blade.x, blade.y)), creamed.at(at(blade.x, blade.y))), 2)
            << "cream, with no glow, where the knife passed at " << blade.x << ", " << blade.y;
    // The strokes never came here, so a clear difference from the bare slice shows that finishing
    // creams the rest as well.
    for (const Vec2 point : untouched)
        EXPECT_GT(distance(creamed.at(at(point.x, point.y)), bare.at(at(point.x, point.y))), 8)
            << "the whole slice is creamed at the end, at " << point.x << ", " << point.y;

    mark();
    game->down(at(110, 648));
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}})) << "nothing is still held";
}

TEST_P(FillAndRoll, EightPiecesGoOnTheSliceAndFourTapsRollItUp)
{
    waitForInput();
    dipTheKnife();
    spreadTheCream();
    // Eight pieces for each of three rolls; every round takes eight away.
    EXPECT_EQ(countShown("AF_screen2_apple_pices_"), 24);

    game->drag(at(110, 648), at(110, 250));
    mark();
    EXPECT_THAT(handsShown(), oneHandAt(400)) << "the hand stays over the slice while the plate goes back";
    EXPECT_NEAR(waitForInput(), 0.5 + 0.15, 0.07) << "the plate missed the slice and glides back";
    EXPECT_THAT(handsShown(), oneHandAt(750));

    tipThePlate();
    EXPECT_NEAR(waitForInput(), 4.2 + 0.15, 0.07);
    Sounds hops;
    // One sound for each piece, 0.2 s apart: the first at 0.5 s and the eighth at 1.9 s.
    for (int k = 0; k < 8; ++k)
        hops.push_back({0.5 + 0.2 * k, "whoo_came.mp3"});
    EXPECT_EQ(heard(), hops);
    EXPECT_EQ(countShown("AF_screen2_apple_pices_"), 0) << "the plate has gone";
    EXPECT_TRUE(shows("AF_screen3_bread_apple.png"));

    // The spot to tap climbs the slice, and the hand follows below it.
    constexpr float tapY[] = {350, 415, 470, 525};
    constexpr float handY[] = {295, 350, 400, 450};
    for (int tap = 0; tap < 4; ++tap) {
        EXPECT_THAT(handsShown(), oneHandAt(handY[tap])) << "tap " << tap;
        mark();
        game->tap(at(450, tapY[tap]));
        EXPECT_TRUE(shows(formatted("AF_screen3_bread_roll_%d.png", tap + 1)));
        // The fourth tap finishes the roll. It brings praise and the serving plate, so its longer
        // wait is checked after the loop.
        if (tap < 3) {
            EXPECT_NEAR(waitForInput(), 0.2, 0.03);
            EXPECT_EQ(heard(), (Sounds{{0.2, "particle.mp3"}}));
        }
    }
    EXPECT_NEAR(waitForInput(), 0.2 + 0.2 + 0.7 + 0.15, 0.07) << "the serving plate comes";
    EXPECT_EQ(heard(), (Sounds{{0, praise}, {0.2, "particle.mp3"}}));
    EXPECT_THAT(handsShown(), oneHandAt(480));
    EXPECT_EQ(countShown("AF_screen3_plate_bread_roll.png"), 0) << "no rolls on it yet";

    mark();
    game->down(at(450, 465));
    EXPECT_EQ(countShown("AF_screen3_"), 0) << "lifted, the roll shows only once the finger moves";
    game->slide(at(650, 200));
    EXPECT_EQ(countShown("AF_screen3_plate_bread_roll.png"), 1);
    game->lift();
    EXPECT_TRUE(shows("AF_screen3_bread_roll_4.png")) << "let go, the roll is back on the board at once";
    EXPECT_TRUE(currentScreen().hasInput());
    EXPECT_EQ(heard(), (Sounds{{0, "tool_pick_up.mp3"}}));

    serve();
    EXPECT_EQ(heard(), (Sounds{{0, praise}}));
    EXPECT_EQ(countShown("AF_screen3_plate_bread_roll.png"), 1);
    EXPECT_FALSE(shows("AF_screen3_bread_roll_4.png"));
}

TEST_P(FillAndRoll, ThreeRollsEachOnAFreshScreenAndThenTheNextStep)
{
    for (int round = 1; round <= 3; ++round) {
        // The address is kept only to notice that another screen has taken this one's place; the
        // old screen is not used through it.
        const game::GameScreen* screen = &currentScreen();
        // The 2.18 s belong to the spoken instruction, which the first round alone has: 4.33 s
        // there and 2.15 s in the later rounds.
        EXPECT_NEAR(waitForInput(), 1 + 0.5 + 0.5 + (round == 1 ? 2.18 : 0) + 0.15, 0.07)
            << "round " << round;
        EXPECT_EQ(heard().empty(), round > 1) << "only the first round says what to do";
        dipTheKnife();
        spreadTheCream();
        // Gives 24, 16 and 8 pieces for the three rounds.
        EXPECT_EQ(countShown("AF_screen2_apple_pices_"), 8 * (4 - round)) << "what the earlier rounds left";
        tipThePlate();
        waitForInput();
        rollUp();
        EXPECT_EQ(countShown("AF_screen3_plate_bread_roll.png"), round - 1) << "the rolls made before";

        serve();
        if (round < 3) {
            ASSERT_TRUE(game->waitUntil([&] { return &currentScreen() != screen; }, 2));
            EXPECT_NEAR(sinceMark(), 0.2 + 0.5 + 0.2, 0.07) << "a new screen for the next roll";
            EXPECT_FALSE(scenes().isChanging()) << "without a transition";
            EXPECT_THAT(reported(Topic::Host), Contains("showAd")) << "it asks for the banner again";
            EXPECT_THAT(hostRequests(), IsEmpty());
            // Restarts the clock for the new screen, so that the wait and the sounds at the top of
            // the loop count from its start.
            mark();
        }
    }
    // After the third roll no new screen is made. The same one stays and offers Next 1.7 s after
    // the roll was served.
    EXPECT_EQ(countShown("AF_screen3_plate_bread_roll.png"), 3) << "the plate stays with all three";
    EXPECT_NEAR(waitForInput(), 0.2 + 1.5, 0.07);
    EXPECT_EQ(heard(), (Sounds{{0, praise}, {1.7, "particle.mp3"}, {1.7, praise}}))
        << "Next, with a firework";

    mark();
    tapOn("BT_Level_Next.png");
    EXPECT_FALSE(shows("BT_Level_Next.png"));
    game->wait(0.5);
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_TRUE(askedForTheEggWash());
}

INSTANTIATE_TEST_SUITE_P(, FillAndRoll, bothSizes, sizeName);

} // namespace
} // namespace test
