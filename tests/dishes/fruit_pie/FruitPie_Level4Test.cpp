#include "support/GameTest.h"

#include "app/Host.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/ScrollView.h"

#include <sstream>

namespace test {
namespace {

// How a fruit is cut: where the knife must meet it for each stroke, and what then lies on the board.
struct Fruit
{
    int number;
    bool isLocked;
    std::vector<Vec2> marks;
    // After each cut, the fruit's pictures on show, FP_screen4_fruit_<n>_<picture>, by their <n>_<picture>.
    std::vector<std::string> shown;
    // From the contact until the knife can be picked up again; the last cut ends the round instead.
    std::vector<double> untilNextCut;
    double untilRoundEnds;
};

// The knife lies on the board between the cuts that take 1.8 s; after 2.8 s it is back at its rest, and
// after 5.2 s a whole fruit of the same kind has come in for the second cut.
const Fruit fruits[] = {
    {1, true, {{453, 530}, {453, 530}}, {"1_1", "1_1"}, {5.2}, 2.5},
    {2, false, {{444, 519}, {444, 519}}, {"2_1", "2_1"}, {5.2}, 2.5},
    {3, true, {{433, 520}, {337, 465}}, {"3_1", "3_2"}, {2.8}, 2.5},
    {4,
     false,
     {{475, 531}, {391, 552}, {321, 560}, {258, 556}, {181, 452}},
     {"4_1 4_3", "4_4 4_3 4_6", "4_7 4_3 4_6 4_9", "4_10 4_3 4_6 4_9 4_12", "4_14"},
     {1.8, 1.8, 1.8, 1.8},
     3.5},
    {5,
     true,
     {{461, 493}, {408, 505}, {359, 512}, {304, 509}, {255, 491}},
     {"5_1 5_2", "5_3 5_2 5_4", "5_5 5_2 5_4 5_6", "5_7 5_2 5_4 5_6 5_8", "5_9 5_2 5_4 5_6 5_8 5_10"},
     {1.8, 1.8, 1.8, 1.8},
     3.5},
    {6, false, {{431, 554}, {319, 485}}, {"6_1", "6_2"}, {2.8}, 2.5},
    {7, true, {{427, 517}, {383, 540}}, {"7_1 7_2", "7_3 7_2 7_4"}, {1.8}, 3.5},
    {8, false, {{422, 543}, {414, 544}, {329, 447}}, {"8_1 8_2", "8_3 8_2 8_4", "8_6"}, {1.8, 1.8}, 3.5},
};

const Fruit& fruit(int number)
{
    return fruits[number - 1];
}

std::vector<std::string> pictures(const std::string& numbers)
{
    std::istringstream words(numbers);
    std::vector<std::string> names;
    for (std::string each; words >> each;)
        names.push_back("FP_screen4_fruit_" + each + ".png");
    return names;
}

using Visit = std::array<int, 3>;

class ChooseAndCut : public GameTest, public WithParamInterface<std::tuple<Vec2, Visit>>
{
protected:
    void SetUp() override
    {
        launch({.size = std::get<Vec2>(GetParam())});
        // Twice, so that the splash screen's sounds are not heard while it leaves.
        open("FruitPie_Level4");
        open("FruitPie_Level4");
    }

    // The window of the strip, through which the fruits are seen and touched.
    const ScrollView* list() const
    {
        if (const Sprite* strip = game->find("selection_grid_1.png"))
            for (const auto& child : strip->children())
                if (const auto* view = dynamic_cast<const ScrollView*>(child.get()))
                    return view;
        ADD_FAILURE() << "the strip is not in view";
        return nullptr;
    }

    Rect window() const
    {
        const ScrollView* view = list();
        return view ? view->toWorld().apply(Rect{{}, view->size()}) : Rect{};
    }

    Vec2 thumbnail(int number) const
    {
        if (const ScrollView* view = list())
            for (const auto& item : view->content()->children())
                if (item->tag() == number)
                    return spotOf(*item);
        ADD_FAILURE() << "there is no fruit " << number;
        return {};
    }

    // Drags the list along until the fruit is in the middle of the window, or as near as it goes.
    void bringIntoView(int number)
    {
        const Vec2 middle = window().centre();
        game->down(middle);
        game->slide(middle + Vec2{middle.x - thumbnail(number).x, 0}, 0.5);
        game->wait(0.2);
        game->lift();
        game->wait(0.5);
        ASSERT_TRUE(window().contains(thumbnail(number))) << "fruit " << number;
    }

    // Taps a fruit in the strip, first watching its video if it has a lock. The mark is the tap.
    void choose(int number)
    {
        mark();
        bringIntoView(number);
        EXPECT_EQ(heard(), Sounds{}) << "a drag along the strip chooses nothing";
        if (fruit(number).isLocked) {
            const int locks = countShown("video_btn.png");
            mark();
            game->tap(thumbnail(number));
            game->wait(0.5);
            EXPECT_EQ(heard(), Sounds{});
            EXPECT_EQ(hostRequests(), std::vector<std::string>{"loadAdcolony_Reward"});
            EXPECT_EQ(state.requestVideoItemIndex, 30 + number / 2);
            EXPECT_TRUE(shows("selection_grid_1.png")) << "the strip stays";

            game::callbacks::myCppFunction();
            game->frame();
            EXPECT_EQ(countShown("video_btn.png"), locks - 1);
        }
        mark();
        game->tap(thumbnail(number));
    }

    Vec2 knife() const
    {
        const Sprite* resting = game->find("FP_screen4_knife.png");
        const Sprite* knife = resting ? resting : game->find("FP_screen4_knife1.png");
        EXPECT_TRUE(knife) << "no knife";
        return knife ? spotOf(*knife) : Vec2{};
    }

    // Picks up the knife and brings it onto the mark in one move: the mark is the moment of the cut.
    void cut(Vec2 cutMark)
    {
        game->down(knife());
        mark();
        game->move(at(cutMark.x, cutMark.y));
        game->lift();
    }

    // Lets go of the knife beside the fruit, and sees it go back to where it was taken.
    void miss()
    {
        const Vec2 taken = knife();
        mark();
        game->down(taken);
        game->move(at(650, 200));
        game->lift();
        EXPECT_NEAR(waitForInput(), 0.05 + 0.5 + 0.3, 0.07) << "after it has glided back";
        EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}})) << "the pick-up alone";
        EXPECT_LT((knife() - taken).length(), 0.01) << "where it was taken";
    }

    std::vector<std::string> onTheBoard() const
    {
        std::vector<std::string> names;
        for (const Sprite* sprite : game->visibleSprites())
            if (sprite->pictureName().starts_with("FP_screen4_fruit_") &&
                !sprite->pictureName().starts_with("FP_screen4_fruit_thumb"))
                names.push_back(sprite->pictureName());
        return names;
    }

    bool hasTick(int number) const
    {
        return std::ranges::any_of(game->visibleSprites(), [&](const Sprite* sprite) {
            return sprite->pictureName() == "FP_screen4_right_tick.png" &&
                   (spotOf(*sprite) - thumbnail(number)).length() < 1;
        });
    }
};

TEST_P(ChooseAndCut, EachFruitIsChosenOnceFromTheStripAndCutStrokeByStroke)
{
    const Visit visit = std::get<Visit>(GetParam());
    EXPECT_NEAR(waitForInput(), 1.3, 0.07) << "the strip has come down";
    for (int round = 1; round <= 3; ++round) {
        const Fruit& chosen = fruit(visit[round - 1]);
        SCOPED_TRACE(testing::Message() << "round " << round << ", fruit " << chosen.number);
        EXPECT_TRUE(shows("Indication_Hand.png")) << "over the strip";
        if (round > 1) {
            const int before = visit[round - 2];
            bringIntoView(before);
            mark();
            game->tap(thumbnail(before));
            game->wait(0.5);
            EXPECT_EQ(heard(), Sounds{}) << "fruit " << before << " is taken already";
            EXPECT_TRUE(hasTick(before));
            EXPECT_EQ(hostRequests(), std::vector<std::string>{});
        }

        choose(chosen.number);
        game->wait(0.2);
        game->tap(thumbnail(chosen.number == 8 ? 7 : chosen.number + 1));
        if (round == 1) {
            game->wait(3.13 - 0.1 - sinceMark());
            game->tap(knife());
        }
        // The knife has its hint 3.13 s after the press in the first round, for the voice, else 1.4 s.
        game->wait((round == 1 ? 3.13 : 1.4) + 0.3 - sinceMark());
        EXPECT_EQ(hostRequests(), std::vector<std::string>{});
        EXPECT_EQ(heard(), round == 1 ? (Sounds{{0, "button.mp3"}, {1.4, "FruitPie4.mp3"}})
                                      : (Sounds{{0, "button.mp3"}}))
            << "nothing else is chosen, and the knife waits for its hint";
        EXPECT_FALSE(shows("selection_grid_1.png")) << "the strip has gone";
        EXPECT_THAT(onTheBoard(), ElementsAre(formatted("FP_screen4_fruit_%d.png", chosen.number)));

        const std::size_t cuts = chosen.marks.size();
        for (std::size_t k = 0; k < cuts; ++k) {
            SCOPED_TRACE(testing::Message() << "cut " << k + 1);
            if (round == 1 && k < 2)
                miss();
            cut(chosen.marks[k]);
            game->wait(1.6);
            EXPECT_EQ(heard(), (Sounds{{0, "knife_cut.mp3"}}));
            EXPECT_THAT(onTheBoard(), UnorderedElementsAreArray(pictures(chosen.shown[k])));
            if (k + 1 < cuts) {
                EXPECT_NEAR(waitForInput(), chosen.untilNextCut[k], 0.07);
            }
        }

        if (round < 3) {
            EXPECT_NEAR(waitForInput(), chosen.untilRoundEnds + 1.3, 0.07) << "the strip is back";
            EXPECT_THAT(onTheBoard(), IsEmpty()) << "the pieces have gone";
        } else {
            ASSERT_TRUE(game->waitUntil([this] { return nextShows(); }, 5));
            EXPECT_NEAR(sinceMark(), chosen.untilRoundEnds, 0.07);
            game->wait(2);
            EXPECT_EQ(heard(), (Sounds{{0, "knife_cut.mp3"}, {chosen.untilRoundEnds, "particle.mp3"}}))
                << "no praise";
        }
    }
    EXPECT_EQ(state.Fruit_Number, (std::array<int, 4>{0, visit[0], visit[1], visit[2]}));

    mark();
    tapOn("BT_Level_Next.png");
    const bool arrived = reaches("FruitPie_Level5", 2);
    EXPECT_TRUE(arrived ||
                std::ranges::count(reported(Topic::Log), "There is no screen FruitPie_Level5") == 1)
        << "asks for the next step";
    EXPECT_THAT(heard(), Contains(Heard{0, "button.mp3"}));
}

std::string visitName(const TestParamInfo<std::tuple<Vec2, Visit>>& info)
{
    const Vec2 size = std::get<Vec2>(info.param);
    const Visit visit = std::get<Visit>(info.param);
    return formatted("%.0fx%.0f_%d%d%d", size.x, size.y, visit[0], visit[1], visit[2]);
}

// Each fruit once, the locked ones in each round, and the far end of the strip first and last.
INSTANTIATE_TEST_SUITE_P(, ChooseAndCut,
                         Combine(bothSizes, Values(Visit{5, 2, 8}, Visit{7, 1, 4}, Visit{3, 6, 2})),
                         visitName);

} // namespace
} // namespace test
