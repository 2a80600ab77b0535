/*
 * Builds one of two panels over a dimmed screen and handles its taps by hit-testing sprites. The
 * constructor picks the panel from state.AlertIndexEx and touchBegan uses the same value to route
 * each tap, so setting it to NoAlert is enough to make an alert deaf. The exit alert acts at once,
 * whereas the social alert plays a script whose last step calls closeRingAlertDelay with a code.
 * Both remove themselves through someDelayToSet, unless the game ends first.
 */
#include "popups/RingAlertExtra.h"

#include "app/AdmobHelper.h"
#include "app/BuildSettings.h"
#include "app/GameState.h"
#include "app/ScreenManager.h"

namespace game {
namespace {

// clang-format off
struct LinkButton { const char* picture; Vec2 position; };
// The order matters: an entry's index is also its index in linkButtons and in
// buildSettings.socialUrls, and buildSocialAlert makes entry 3 blink.
constexpr LinkButton socialLinks[] = {
    {"BT_facebook.png", {85, 160}},
    {"BT_twitter.png",  {205, 160}},
    {"BT_youtube.png",  {325, 160}},
    {"privacy.png",     {205, 60}},
};
// clang-format on
constexpr Vec2 socialCloseSpot{380, 330};

} // namespace

RingAlertExtra::RingAlertExtra()
{
    addBackdrop("black_screen.png")->setOpacity(180);
    if (state.AlertIndexEx == AlertSocial)
        buildSocialAlert();
    else if (state.AlertIndexEx == AlertExit)
        buildExitAlert();
}

void RingAlertExtra::buildExitAlert()
{
    logLine("ex-init1");
    alertPanel = addSprite(state.indexScene == OnSplash ? "Alert_Exit2.png" : "Alert_Exit.png", centre());
    logLine("ex-init2");
    // On the splash screen the question is whether to quit the game, with two answers. Elsewhere
    // confirming leaves for the level select and a third button leads to the store page;
    // rateButton stays null on the splash screen.
    if (state.indexScene == OnSplash) {
        confirmButton = alertPanel->addSprite("BT_Yes.png", {125, 84});
        dismissButton = alertPanel->addSprite("BT_No.png", {285, 84});
    } else {
        dismissButton = alertPanel->addSprite("BT_Exit_Close.png", {378, 324});
        confirmButton = alertPanel->addSprite("BT_Exit_No_now.png", {115, 96});
        rateButton = alertPanel->addSprite("BT_Exit_Rateus.png", {295, 96});
    }
    alertPanel->run(pulse(1.1), wait(0.5));
}

// The panel grows from nothing with a wobble, and takes touches once it is still.
void RingAlertExtra::buildSocialAlert()
{
    const float smin = scaleFactorMin;
    audio().playEffect("popup_open.mp3");
    alertPanel = addSprite("social_media_alert.png", centre());
    // The buttons are children of the panel, so they grow with it from nothing. The script takes
    // 1.3 s in all, and touchSocialAlert ignores taps until it is over.
    alertPanel->setScale(0);
    for (std::size_t i = 0; i < std::size(socialLinks); ++i)
        linkButtons[i] = alertPanel->addSprite(socialLinks[i].picture, socialLinks[i].position);
    Sprite* privacyBlink = linkButtons[3]->addSprite("privacy1.png");
    privacyBlink->setVisible(false);
    privacyBlink->run(forever(wait(0.2), show(), wait(0.2), hide()));
    dismissButton = alertPanel->addSprite("web_close.png", socialCloseSpot);

    alertPanel->run(wait(0.2), scaleTo(0.5, Vec2{smin, 0.95F * smin}), scaleTo(0.3, Vec2{0.95F * smin, smin}),
                    scaleTo(0.3, smin));
}

void RingAlertExtra::touchBegan()
{
    // The panel is null if the alert was created with neither kind, so a later change of
    // AlertIndexEx cannot lead to buttons that were not built.
    if (state.AlertIndexEx == AlertExit && alertPanel)
        touchExitAlert();
    else if (state.AlertIndexEx == AlertSocial && alertPanel)
        touchSocialAlert();
}

// The first button hit acts; nothing waits for the finger to lift.
void RingAlertExtra::touchExitAlert()
{
    if (dismissButton->contains(touchPoint)) {
        dismiss();
    } else if (confirmButton->contains(touchPoint)) {
        state.indexScene == OnSplash ? quitGame() : leaveDish();
    } else if (rateButton && rateButton->contains(touchPoint)) {
        // The store page opens over the alert, which stays open and keeps answering.
        playClick();
        AdmobHelper::showMoreApps(buildSettings.ownStorePageUrl);
    }
}

// The panel stays a moment, deaf, before it goes.
void RingAlertExtra::dismiss()
{
    playClick();
    scheduleOnce(0.25, [this] { someDelayToSet(); });
    // Cleared at once rather than after the delay, so a second tap within the 0.25 s cannot
    // schedule another removal.
    state.AlertIndexEx = NoAlert;
}

// With an interstitial ready, the host shows that first and then ends the game itself.
void RingAlertExtra::quitGame()
{
    state.AlertIndexEx = NoAlert;
    audio().stopAllEffects();
    // Played after the other effects are stopped, or the click would be cut off with them.
    playClick();
    if (!state.isAvail)
        return quit();
    // The interstitial is used up by this, so the flag drops before it is requested. The host is
    // told the purpose first, then asked to load.
    state.isAvail = false;
    AdmobHelper::setValueForCheckScreen("closeApp");
    AdmobHelper::loadAdmob();
}

void RingAlertExtra::leaveDish()
{
    state.AlertIndexEx = NoAlert;
    audio().stopAllEffects();
    playClick();
    // Takes the alert out of view at once, while the node lives on for the 0.25 s its timer needs.
    setPosition({50000, 50000});
    scheduleOnce(0.25, [this] { someDelayToSet(); });
    ScreenManager::onLevelSelect();
}

// The common end of a dismissed exit alert, a left dish and a closed social alert; the screen
// beneath learns of it through RingIndex.
void RingAlertExtra::someDelayToSet()
{
    state.RingIndex = PopupClosed;
    state.AlertIndexEx = NoAlert;
    removeFromParent();
}

// Touches count only once the panel is still.
void RingAlertExtra::touchSocialAlert()
{
    if (alertPanel->isBusy())
        return;
    if (dismissButton->contains(touchPoint))
        return closeSocialAlert();
    for (std::size_t i = 0; i < linkButtons.size(); ++i) {
        if (linkButtons[i]->contains(touchPoint))
            return openLink(i);
    }
}

// The panel squashes, vanishes and fades; the dim stays until the alert goes, 1.9 s after the tap.
void RingAlertExtra::closeSocialAlert()
{
    const float smin = scaleFactorMin;
    playClick();
    // Touches stay off until the alert is gone, so the closing script cannot be started twice.
    TouchStatus(false);
    alertPanel->run(wait(0.4), scaleTo(0.5, Vec2{0.95F * smin, smin}), scaleTo(0.5, Vec2{smin, 0.95F * smin}),
                    hide(), fadeTo(0.5, 0), call(this, &RingAlertExtra::closeRingAlertDelay, CloseAlert));
    // The button's press takes 0.4 s, exactly the wait with which the panel's script begins.
    dismissButton->run(scaleTo(0.2, 0.92F), scaleTo(0.2, 1.0F));
}

// The page opens after the button's press, and the alert stays.
void RingAlertExtra::openLink(std::size_t index)
{
    playClick();
    TouchStatus(false);
    // The index travels as a step code because closing and opening end in the same method: link 2
    // becomes 8 + 2 = 10, and closeRingAlertDelay turns it back into 2.
    const int code = OpenFirstLink + static_cast<int>(index);
    // Touches are off for the 0.5 s of the press, so one tap opens one page, and they return just
    // before it opens.
    linkButtons[index]->run(scaleTo(0.2, 0.9F), scaleTo(0.2, 1.0F), wait(0.1),
                            call(this, &RingAlertExtra::TouchStatus, true),
                            call(this, &RingAlertExtra::closeRingAlertDelay, code));
}

void RingAlertExtra::closeRingAlertDelay(int code)
{
    if (code == CloseAlert)
        return someDelayToSet();
    const int link = code - OpenFirstLink;
    // A code that matches no configured address is ignored.
    if (link >= 0 && link < static_cast<int>(buildSettings.socialUrls.size()))
        openUrl(buildSettings.socialUrls[static_cast<std::size_t>(link)]);
}

} // namespace game
