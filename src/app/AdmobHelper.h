// Everything that the game asks of its host. Answers come back through the callbacks in Host.h.
#pragma once

#include <array>
#include <string>

namespace game {

class Host;

class AdmobHelper
{
public:
    AdmobHelper() = delete;

    // GameApplication lends its host for as long as it lives.
    static void setHost(Host* host);

    // The ad network's banner.
    static void showAd();
    static void hideAd();

    // Interstitials: whether one is ready, and one from either network.
    static void isAvailAd();
    static void loadAdmob();
    static void loadChartBoost();
    // With "closeApp" the host ends the game after its next interstitial.
    static void setValueForCheckScreen(const std::string& text);
    // A rewarded video, for the item in state.requestVideoItemIndex.
    static void loadAdcolony_Reward();
    static void loadApp(const std::array<std::string, 6>& adIdentifiers);

    static void showMoreApps(const std::string& address);
    // Shares the dish picture, which must be on disk.
    static void ShareImageJNI();
    static bool isInternetConnected();
};

} // namespace game
