/*
 * Opens the exit alert with the back key on a step screen and checks what its buttons do to the
 * alert, the input and the screen beneath. The screen must take input before openAlert is called;
 * that helper sets the mark and then presses the key, so later times and sounds are measured from
 * the press. Two tests use a real step, and the third a small step of its own whose script
 * switches the input on while the alert is up.
 */
#include "support/GameTest.h"

#include "app/BuildSettings.h"
#include "dishes/step/StepScreen.h"
#include "engine/scene/Scenes.h"

namespace test {
namespace {

// A step whose input is on from its first frame and whose script turns it on again 0.3 s later.
class OpenKitchen final : public game::StepScreen
{
public:
    OpenKitchen() : StepScreen({.startsWithInput = true, .next = game::ScreenManager::onLevelSelect})
    {
        state.indexScene = game::PastSplash;
    }

private:
    void addSprites() override { spoon = addSprite("FP_screen1_mix_spoon.png", at(400, 400)); }
    void enterStage() override
    {
        // The test never makes this tap, so the step stays in its first stage for as long as it is
        // needed.
        expect(game::Tap{.tool = spoon, .hint = game::bob(at(400, 560))});
        HandIndication();
    }

    Sprite* spoon = nullptr;
};

class ExitAlert : public SizedGameTest
{
protected:
    void openAlert()
    {
        mark();
        game->back();
        ASSERT_TRUE(shows("Alert_Exit.png"));
    }
    // Counts instead of asking whether one shows, so that a second alert on top of the first is
    // noticed.
    int alertsShown() const { return countShown("Alert_Exit"); }
};

TEST_P(ExitAlert, OnAStepLeaveGoesToTheDishSelectionAndRateKeepsItOpen)
{
    game::buildSettings.ownStorePageUrl = "https://store.example/dessert-kitchen";
    open("Apple_Roll_Level1");
    waitForInput();
    openAlert();
    EXPECT_TRUE(shows("BT_Exit_Close.png") && shows("BT_Exit_No_now.png") && shows("BT_Exit_Rateus.png"));
    EXPECT_FALSE(shows("BT_Yes.png"));

    tapOn("BT_Exit_Rateus.png");
    EXPECT_THAT(hostRequests(), ElementsAre("showMoreApps https://store.example/dessert-kitchen"));
    EXPECT_EQ(alertsShown(), 1) << "rating leaves the alert open";

    tapOn("BT_Exit_No_now.png");
    // One sound each for the back key, the rate button and the leave button.
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}, {0, "button.mp3"}, {0.03, "button.mp3"}}));
    EXPECT_EQ(alertsShown(), 0) << "it leaves the screen at once";
    EXPECT_TRUE(reaches("LevelSelect"));
    EXPECT_NEAR(sinceMark(), 0.55, 0.05);
    EXPECT_EQ(state.RingIndex, game::NoSignal) << "the selection takes the signal";
}

TEST_P(ExitAlert, ItsCloseGivesTheInputBack)
{
    open("Apple_Roll_Level1");
    waitForInput();
    openAlert();
    tapOn("BT_Exit_Close.png");
    EXPECT_EQ(alertsShown(), 1) << "for a quarter of a second";
    EXPECT_TRUE(game->waitUntil([this] { return alertsShown() == 0; }));
    EXPECT_NEAR(sinceMark(), 0.28, 0.04);
    game->frame();
    EXPECT_TRUE(currentScreen().hasInput());
}

// While the alert is up, only its closing switches the input on, whatever the script beneath does.
TEST_P(ExitAlert, OneKeyOpensOneAlertEvenWhenTheScriptTurnsInputOnBeneathIt)
{
    auto* scene = create<Scene>("OpenKitchen");
    scene->addChild(create<OpenKitchen>());
    scenes().replace(scene);
    game->frame();
    ASSERT_TRUE(currentScreen().hasInput());

    openAlert();
    // Long enough for the script's switch at 0.3 s to come and go beneath the alert.
    game->wait(1);
    EXPECT_FALSE(currentScreen().hasInput());
    game->back();
    EXPECT_EQ(alertsShown(), 1);
    EXPECT_EQ(heard(), (Sounds{{0, "button.mp3"}}));

    tapOn("BT_Exit_Close.png");
    // Just past the 0.28 s or so that the closing takes.
    game->wait(0.3);
    EXPECT_TRUE(currentScreen().hasInput());
    openAlert();
    EXPECT_EQ(alertsShown(), 1);
}

INSTANTIATE_TEST_SUITE_P(, ExitAlert, bothSizes, sizeName);

} // namespace
} // namespace test
