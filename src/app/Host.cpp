/*
 * Hands each answer of the host to the main loop, so that the game's state and settings are
 * changed there whatever thread the call came on. Ad answers mostly set flags in the state, and
 * the native start-up call sends the ad identifiers back through AdmobHelper.
 */
#include "app/Host.h"

#include "app/AdmobHelper.h"
#include "app/BuildSettings.h"
#include "app/GameState.h"
#include "engine/core/Services.h"
#include "engine/storage/Settings.h"

namespace game::callbacks {

using engine::postToMainLoop;

void myCppFunction()
{
    postToMainLoop([] {
        // The index is read when the posted function runs, not when the host calls, so it must
        // still name the same item then.
        engine::settings().setBool(videoUnlockKey(state.requestVideoItemIndex), true);
        engine::settings().setBool("V4VC_VideoAdd", true);
    });
}

void myInternetMessage()
{
    postToMainLoop([] { engine::showMessageBox("No Ad to show", ""); });
}

void NotAvailAd()
{
    postToMainLoop([] { state.isAvail = false; });
}

void AvailAd()
{
    postToMainLoop([] { state.isAvail = true; });
}

void endGame()
{
    postToMainLoop(engine::quit);
}

void initGameViaNative()
{
    postToMainLoop([] { AdmobHelper::loadApp(buildSettings.adIdentifiers); });
}

// The flag is about the house banner, which shows when the host's does not.
void ShowBannerAd()
{
    postToMainLoop([] { state.IsBannerShow = false; });
}

void HideBannerAd()
{
    postToMainLoop([] { state.IsBannerShow = true; });
}

} // namespace game::callbacks
