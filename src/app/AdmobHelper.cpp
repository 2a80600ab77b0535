/*
 * Turns the game's static calls into requests to the host, each addressed by a method name and
 * carrying no strings, one or six. setHost has to come first, because the other functions go
 * through the stored pointer without a check.
 */
#include "app/AdmobHelper.h"

#include "app/Host.h"

namespace game {
namespace {

// Borrowed, not owned: GameApplication sets it when it is built and clears it when it is
// destroyed.
Host* currentHost = nullptr;

} // namespace

void AdmobHelper::setHost(Host* host)
{
    currentHost = host;
}

// clang-format off
void AdmobHelper::showAd()              { currentHost->request("showAd", {}); }
void AdmobHelper::hideAd()              { currentHost->request("hideAd", {}); }
void AdmobHelper::isAvailAd()           { currentHost->request("isAvailAd", {}); }
void AdmobHelper::loadAdmob()           { currentHost->request("loadAdmob", {}); }
void AdmobHelper::loadChartBoost()      { currentHost->request("loadChartboost", {}); }
void AdmobHelper::loadAdcolony_Reward() { currentHost->request("loadAdcolony_Reward", {}); }
void AdmobHelper::ShareImageJNI()       { currentHost->request("ShareImageJNI", {}); }
// clang-format on

void AdmobHelper::setValueForCheckScreen(const std::string& text)
{
    // A span of one over the caller's own string, which has to last only for the call.
    currentHost->request("setValueForCheckScreen", {&text, 1});
}

void AdmobHelper::loadApp(const std::array<std::string, 6>& adIdentifiers)
{
    currentHost->request("loadApp", adIdentifiers);
}

void AdmobHelper::showMoreApps(const std::string& address)
{
    currentHost->request("showMoreApps", {&address, 1});
}

bool AdmobHelper::isInternetConnected()
{
    return currentHost->isConnected();
}

} // namespace game
