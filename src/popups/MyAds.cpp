/*
 * Builds the strip, three pictures and a hit area on one spot, then switches them on and off
 * without rebuilding them. A 0.1 s timer runs checkSchedule, which either asks the host for its
 * banner or shows the house banner and lets rotate advance it. Visibility picks one picture of the
 * three, while opacity shows or hides the whole set, so the two can change independently. The
 * rotation counters live in the game-wide state, so a new instance carries on where the last one
 * stopped.
 */
#include "popups/MyAds.h"

#include "app/AdmobHelper.h"
#include "app/BuildSettings.h"
#include "app/GameState.h"

namespace game {
namespace {

// Counted in ticks of the 0.1 s timer, so a picture stays for 6 seconds.
constexpr int ticksPerPicture = 60;

bool isLandscape()
{
    return state.deviceOrientation == Landscape;
}

Vec2 stripSpot()
{
    const Vec2 top = isLandscape() ? Vec2{512, 717} : Vec2{384, 973};
    // Both places share x: in landscape the strip sits at {512, 717} or {512, 50}.
    return state.bannerAdLocation == BannerAtTop ? top : Vec2{top.x, 50};
}

} // namespace

MyAds::MyAds() : DesignLayer(isLandscape() ? Vec2{1024, 768} : portraitCanvas)
{
    const Vec2 spot = onScreen(stripSpot());
    bannerStrip = addSprite(isLandscape() ? "block_landscape.png" : "block_portraint.png", spot);
    bannerStrip->setScale(stretched());
    bannerStrip->setVisible(false);
    for (int number = 1; Sprite * &picture : bannerPictures)
        picture = addSprite(formatted("banner_ad_%d.png", number++), spot);
    bannerHitArea = addSprite("banner_touch.png", spot);
    bannerHitArea->setOpacity(0);
    getItButton = bannerHitArea->addSprite("BT_get_it.png", {630, 42});

    showCurrentPicture();
    showHouseBanner(false);
    logTouches(TouchPhase::Ended, "Move");
    logTouches(TouchPhase::Ended, "temp", bannerStrip);
    schedule(0.1, [this] { checkSchedule(); });
}

void MyAds::checkSchedule()
{
    const bool wantsBanner = !state.AdManage;
    const bool hostHasOne = wantsBanner && AdmobHelper::isInternetConnected() && !state.IsBannerShow;
    hostHasOne ? AdmobHelper::showAd() : AdmobHelper::hideAd();

    bannerStrip->setVisible(wantsBanner);
    showHouseBanner(wantsBanner && !hostHasOne);
    if (wantsBanner && !hostHasOne)
        rotate();
}

// The pictures come in the order 2, 3, 1.
void MyAds::rotate()
{
    // checkSchedule calls this only while the house banner is on, so the count pauses while the
    // host's banner is up. From WhichGame 1 a step gives WhichGame 2 and BannerNo 3; from 3 it
    // gives 1 and 2.
    if (++state.BannerSec == ticksPerPicture) {
        state.BannerSec = 0;
        state.WhichGame = state.WhichGame % 3 + 1;
        state.BannerNo = state.WhichGame % 3 + 1;
    }
    showCurrentPicture();
}

// Until the first rotation there is no current one, and the last stands in.
void MyAds::showCurrentPicture()
{
    const int current = state.BannerNo == 0 ? 3 : state.BannerNo;
    for (int number = 1; Sprite * picture : bannerPictures)
        picture->setVisible(number++ == current);
}

void MyAds::showHouseBanner(bool on)
{
    for (Sprite* picture : bannerPictures)
        picture->setOpacity(on ? 255 : 0);
    getItButton->setOpacity(on ? 255 : 0);
}

void MyAds::touchBegan()
{
    // The button's opacity doubles as the on/off flag that showHouseBanner sets.
    if (getItButton->opacity() == 0 || !bannerHitArea->contains(touchPoint))
        return;
    playClick();
    logLine("Banner no is %d", state.BannerNo);
    // Before the first rotation a tap clicks but opens nothing, since 0 would give the index -1
    // below.
    if (state.BannerNo == 0)
        return;
    logLine(state.BannerNo == 3 ? "Open Link%d" : "Open Link %d", state.BannerNo);
    openUrl(buildSettings.houseBannerUrls.at(state.BannerNo - 1));
}

} // namespace game
