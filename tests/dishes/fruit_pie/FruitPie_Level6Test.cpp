#include "support/GameTest.h"

#include "screens/GameScreen.h"

namespace test {
namespace {

class FillTheCrust : public SizedGameTest
{
protected:
    // As the mixing leaves them.
    void openWith(std::array<int, 4> fruits)
    {
        state.Fruit_Number = fruits;
        open("FruitPie_Level6");
    }

    static Vec2 bowlRest() { return at(377, 820); }

    // Takes the bowl and brings it over the crust at once: the mark is the moment of the drop.
    void dropBowl(Vec2 onto)
    {
        game->down(bowlRest());
        mark();
        game->move(onto);
        game->lift();
    }

    // The pieces that lie in the crust, in the order in which they are drawn.
    std::vector<std::string> inCrust() const
    {
        std::vector<std::string> pieces;
        for (const auto& child : game->find("FP_screen6_dough_mold_back.png")->children())
            if (const auto* piece = dynamic_cast<const Sprite*>(child.get());
                piece && piece->isVisible() && piece->pictureName().starts_with("FP_screen4_"))
                pieces.push_back(piece->pictureName());
        return pieces;
    }

    // A whoosh each 0.4 s as a piece leaves the bowl, from the top of its heap down: place 36 first, whose
    // fruit is that of slot 3. Then the burst, and Next once the bowl has gone.
    static Sounds poured(int emptySlot = 0)
    {
        Sounds sounds;
        for (int tick = 1; tick <= 36; ++tick)
            if (const int place = 37 - tick; (place - 1) / 2 % 3 + 1 != emptySlot)
                sounds.push_back({0.4 * tick, "whoo_came.mp3"});
        sounds.insert(sounds.end(), {{14.8, "particle.mp3"}, {14.8, praise}, {15.8, "particle.mp3"}});
        return sounds;
    }

    static std::string piece(int fruit, int kind) { return formatted("FP_screen4_%d_%d_3.png", fruit, kind); }
};

TEST_P(FillTheCrust, TheBowlPoursItsPiecesIntoTheCrustOneByOne)
{
    openWith({0, 2, 5, 7});
    EXPECT_NEAR(waitForInput(), 0.7 + 2.04 + 0.3, 0.07) << "the bowl comes in and the line is spoken";
    EXPECT_EQ(heard(), (Sounds{{0.7, "FruitPie6.mp3"}}));
    EXPECT_EQ(countShown("FP_screen4_"), 36) << "all the fruit is in the bowl";
    EXPECT_THAT(inCrust(), IsEmpty());

    mark();
    game->drag(bowlRest(), at(700, 900));
    EXPECT_NEAR(waitForInput(), 0.3 + 0.5 + 0.3, 0.07) << "let go away from the crust, the bowl comes back";
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_EQ(spotOf(*game->find("FP_screen5_fruit_bowl_back.png")), bowlRest());

    // Its box only just touches the place over the crust, and it is tipped from where it always is.
    dropBowl(at(384, 612 + 40 + 100 - 1));
    game->wait(0.9);
    EXPECT_LT((spotOf(*game->find("FP_screen5_fruit_bowl_back.png")) - at(555, 770)).length(), 1);
    EXPECT_THAT(inCrust(), ElementsAre(piece(2, 1), piece(2, 2))) << "the first two places, in place order";
    game->wait(1.6);
    EXPECT_THAT(inCrust(),
                ElementsAre(piece(2, 1), piece(2, 2), piece(5, 1), piece(5, 2), piece(7, 1), piece(7, 2)));
    EXPECT_FALSE(currentScreen().hasInput()) << "nothing can be done while it pours";

    EXPECT_NEAR(waitForInput(), 15.8, 0.07) << "the bowl has gone and Next is there";
    EXPECT_EQ(heard(), poured());
    EXPECT_EQ(inCrust().size(), 36U);
    EXPECT_FALSE(shows("FP_screen5_fruit_bowl_back.png"));

    mark();
    tapOn("BT_Level_Next.png");
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));
    EXPECT_TRUE(reaches("FruitPie_Level7_1"));
}

TEST_P(FillTheCrust, ASlotWithoutAFruitPoursNothingAtItsPlaces)
{
    openWith({0, 2, 0, 7});
    EXPECT_EQ(countShown("FP_screen4_"), 24);
    waitForInput();
    dropBowl(at(384, 612));
    EXPECT_NEAR(waitForInput(), 15.8, 0.07) << "the pour takes as long";
    EXPECT_EQ(heard(), poured(2)) << "and is heard only where a piece leaves the bowl";
    EXPECT_THAT(inCrust(), Each(Not(StartsWith("FP_screen4_0_"))));
    EXPECT_EQ(inCrust().size(), 24U);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(, FillTheCrust, bothSizes, sizeName);

} // namespace test
