#include "screens/GameScreen.h"

#include "app/AdmobHelper.h"
#include "app/BuildSettings.h"
#include "app/GameApplication.h"
#include "engine/storage/Settings.h"
#include "popups/MyAds.h"
#include "popups/RingAlertExtra.h"
#include "popups/RingAlert_MoreGame.h"

namespace game {

GameScreen::GameScreen(Banner banner, Interstitial interstitial)
{
    banner == Banner::Shown ? AdmobHelper::showAd() : AdmobHelper::hideAd();
    if (interstitial == Interstitial::Admob)
        AdmobHelper::loadAdmob();
    else if (interstitial == Interstitial::ChartBoost)
        AdmobHelper::loadChartBoost();
    state.AdManage = banner == Banner::Hidden;
    addChild(create<MyAds>(), 105)->setTag(HouseBannerTag);

    scheduleEveryFrame([this](double) { checkSchedule(); });
}

void GameScreen::TouchStatus(bool on)
{
    if (on && isPopupOpen)
        return;
    touchListener.enabled = on;
    hudMenu->setEnabled(on);
    for (const auto& follower : inputFollowers)
        follower(on);
}

void GameScreen::switchWithInput(std::function<void(bool)> follower)
{
    follower(hasInput());
    inputFollowers.push_back(std::move(follower));
}

Button* GameScreen::addMenuButton(const std::string& pictureName, Vec2 position,
                                  std::function<void()> onClick)
{
    Button* button = hudMenu->addItem(pictureName, position, std::move(onClick));
    button->setScale(scaleFactorMin);
    return button;
}

void GameScreen::checkSchedule()
{
    if (state.RingIndex != PopupClosed)
        return;
    state.RingIndex = NoSignal;
    isPopupOpen = false;
    TouchStatus(true);
}

void GameScreen::openPopup(Node* popup, int z, int tag)
{
    TouchStatus(false);
    isPopupOpen = true;
    addChild(popup, z)->setTag(tag);
}

void GameScreen::openExitAlert()
{
    state.AlertIndexEx = AlertExit;
    openPopup(create<RingAlertExtra>(), 101);
}

void GameScreen::showMoreGames()
{
    if (state.isPlayGoogleAccountIndex != 1)
        return AdmobHelper::showMoreApps(buildSettings.storeSearchUrl);
    if (!AdmobHelper::isInternetConnected())
        return;
    if (!state.isLoadMoreGames)
        return AdmobHelper::showMoreApps(buildSettings.storeSearchUrl);
    state.AlertIndex_MoreGame = MoreGamesList;
    openPopup(create<RingAlert_MoreGame>(), 101, MoreGamesTag);
}

void GameScreen::applyStoredSound(Button* soundButton)
{
    if (!settings().getBool(soundKey))
        showSoundState(soundButton, false);
    else if (!audio().isMusicPlaying())
        showSoundState(soundButton, true);
}

void GameScreen::showSoundState(Button* soundButton, bool on)
{
    on ? continueMusic() : audio().pauseMusic();
    audio().setEffectsVolume(on ? 1 : 0);
    soundButton->setPicture(on ? "BT_Sound.png" : "BT_Mute.png");
}

void GameScreen::switchMusic(Button* soundButton)
{
    soundButton->run(pulse(0.9));
    playClick();
    const bool on = !settings().getBool(soundKey);
    if (on) {
        audio().playMusic(musicFile);
        audio().setEffectsVolume(1);
    } else {
        audio().pauseMusic();
    }
    soundButton->setPicture(on ? "BT_Sound.png" : "BT_Mute.png");
    settings().setBool(soundKey, on);
}

} // namespace game
