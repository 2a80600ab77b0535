#include "popups/RingAlertExtra.h"

#include "app/AdmobHelper.h"
#include "app/BuildSettings.h"
#include "app/GameState.h"
#include "app/ScreenManager.h"

namespace game {

RingAlertExtra::RingAlertExtra()
{
    addBackdrop("black_screen.png")->setOpacity(180);
    buildExitAlert();
}

void RingAlertExtra::buildExitAlert()
{
    logLine("ex-init1");
    alertPanel = addSprite(state.indexScene == OnSplash ? "Alert_Exit2.png" : "Alert_Exit.png", centre());
    logLine("ex-init2");
    if (state.indexScene == OnSplash) {
        confirmButton = alertPanel->addSprite("BT_Yes.png", {125, 84});
        dismissButton = alertPanel->addSprite("BT_No.png", {285, 84});
    } else {
        dismissButton = alertPanel->addSprite("BT_Exit_Close.png", {378, 324});
        confirmButton = alertPanel->addSprite("BT_Exit_No_now.png", {115, 96});
        rateButton = alertPanel->addSprite("BT_Exit_Rateus.png", {295, 96});
    }
    alertPanel->run(pulse(1.1));
}

void RingAlertExtra::touchBegan()
{
    if (state.AlertIndexEx != AlertExit)
        return;
    if (dismissButton->contains(touchPoint)) {
        dismiss();
    } else if (confirmButton->contains(touchPoint)) {
        state.indexScene == OnSplash ? quitGame() : leaveDish();
    } else if (rateButton && rateButton->contains(touchPoint)) {
        playClick();
        AdmobHelper::showMoreApps(buildSettings.ownStorePageUrl);
    }
}

void RingAlertExtra::dismiss()
{
    playClick();
    state.AlertIndexEx = NoAlert;
    scheduleOnce(0.25, [this] { someDelayToSet(); });
}

// With an interstitial ready, the host shows that first and then ends the game itself.
void RingAlertExtra::quitGame()
{
    state.AlertIndexEx = NoAlert;
    audio().stopAllEffects();
    playClick();
    if (!state.isAvail)
        return quit();
    state.isAvail = false;
    AdmobHelper::setValueForCheckScreen("closeApp");
    AdmobHelper::loadAdmob();
}

void RingAlertExtra::leaveDish()
{
    audio().stopAllEffects();
    dismiss();
    setVisible(false);
    ScreenManager::onLevelSelect();
}

void RingAlertExtra::someDelayToSet()
{
    state.RingIndex = PopupClosed;
    state.AlertIndexEx = NoAlert;
    removeFromParent();
}

} // namespace game
