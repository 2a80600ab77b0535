/*
 * Checks that the serving screen saves its picture and hands over to the closing screen without
 * any touch. It compares three images at the same points: the kitchen drawn from its sprites
 * alone, the picture read back from storage, and a capture of the closing screen. The kitchen has
 * to be drawn before the screen is left, because its sprites are looked up on the running screen.
 */
#include "support/GameTest.h"

#include "app/GameState.h"
#include "app/ScreenManager.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "screens/GameScreen.h"

namespace test {
namespace {

class ServeThePudding : public SizedGameTest
{
protected:
    static Image drawn(std::initializer_list<const Node*> nodes)
    {
        const auto canvas = share(create<RenderTexture>(visibleSize()));
        // Opaque black gives the places that no node covers a known colour.
        canvas->clear({0, 0, 0, 255});
        canvas->draw(nodes);
        return canvas->pixels();
    }

    static bool isWarm(Color colour) { return colour.r - colour.b > 60; }
};

TEST_P(ServeThePudding, ThePictureIsSavedAndTheClosingScreenFollowsWhileItFadesIn)
{
    // The old picture differs from the new one in size and in colour, so a save that did not
    // happen shows up in both checks.
    Image old{.width = 8, .height = 8, .pixels = std::vector<Color>(64, Color{40, 60, 220, 255})};
    ASSERT_TRUE(old.save(data.path / game::dishPictureFile));
    // From the step before, which leaves before it has a word to say.
    open("Bread_Pudding_Level6");
    mark();
    game::ScreenManager::onBread_Pudding_Level7();
    scenes().applyChange();
    ASSERT_EQ(game->screen(), "Bread_Pudding_Level7");
    std::map<std::string, double> starts;
    // try_emplace keeps the first time stored under a name, so starts holds the first frame on
    // which a screen was seen. The callback refers to this local map and is therefore taken off
    // again below.
    game->afterFrame = [&] { starts.try_emplace(game->screen(), sinceMark()); };

    // What the kitchen shows by itself, with the plate bare.
    const Vec2 plate = at(362, 473);
    const Vec2 pudding = plate - at(0, 40);
    const Image kitchen =
        drawn({game->find("bg.png"), game->find("table.png"), game->find("BP_screen5_plate.png")});
    game->back();
    ASSERT_TRUE(reaches("LastScreen"));
    game->afterFrame = nullptr;
    EXPECT_NEAR(starts.at("LastScreen"), 0.2, 0.01)
        << "asked for while its own fade ran, and taken at its end";
    EXPECT_EQ(heard(), Sounds{}) << "a key does nothing, and nothing is said";

    const Image saved = savedPicture();
    EXPECT_EQ(saved.width, static_cast<int>(visibleSize().x));
    EXPECT_EQ(saved.height, static_cast<int>(visibleSize().y));
    EXPECT_FALSE(isWarm(around(kitchen, pudding))) << "the bare plate";
    EXPECT_TRUE(isWarm(around(saved, pudding))) << "the pudding on it";
    for (const Vec2 left : {onScreen(68, 950), onScreen(710, 950), onScreen(384, 50), plate + at(230, 0)})
        EXPECT_LT(distance(around(saved, left), around(kitchen, left)), 12)
            << "no menu and no banner at " << PrintToString(left);

    // The closing screen shows the new picture in its frame, a little smaller than the screen.
    game->wait(0.1);
    const Image closing = game->engine().capture();
    const Vec2 middle = visibleSize() / 2;
    // Shrinking about the middle of the screen moves a point 100 pixels away from it to 95 pixels
    // away.
    const Vec2 framed = middle + (pudding - middle) * 0.95F;
    EXPECT_LT(distance(around(closing, framed), around(saved, pudding)), 20);
    EXPECT_GT(distance(around(closing, framed), old.pixels.front()), 100);
}

INSTANTIATE_TEST_SUITE_P(, ServeThePudding, bothSizes, sizeName);

} // namespace
} // namespace test
