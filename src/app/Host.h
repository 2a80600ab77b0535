// The seam to the program that hosts the game: a Java activity, the desktop, or a recorder.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

class Host
{
public:
    virtual ~Host() = default;

    // Asks for what the Java host's static method of this name does. It never waits for an answer.
    virtual void request(std::string_view method, std::span<const std::string> arguments) = 0;
    virtual bool isConnected() = 0;
};

// What a host calls to answer. Any thread may: each takes effect on the main loop, in its next frame.
namespace callbacks {

void myCppFunction(); // a rewarded video was watched
void myInternetMessage();
void NotAvailAd();
void AvailAd();
void endGame();
void initGameViaNative();
void ShowBannerAd();
void HideBannerAd();

} // namespace callbacks
} // namespace game
