// The modal alert: the exit alert, or the social links. Its kind is state.AlertIndexEx, which the
// opener sets before it creates one, and it answers touches only while that holds. Closing, it raises
// state.RingIndex for the screen beneath and removes itself.
#pragma once

#include "app/DesignLayer.h"

#include <array>

namespace game {

class RingAlertExtra : public DesignLayer
{
public:
    RingAlertExtra();

private:
    // Steps of the social alert's scripts.
    enum SocialStep
    {
        CloseAlert = 1,
        OpenFirstLink = 8, // to 11
    };

    void buildExitAlert();
    void buildSocialAlert();
    void touchBegan() override;
    void TouchStatus(bool on) { touchListener.enabled = on; }

    void touchExitAlert();
    void dismiss();
    void quitGame();
    void leaveDish();
    void someDelayToSet();

    void touchSocialAlert();
    void closeSocialAlert();
    void openLink(std::size_t index);
    void closeRingAlertDelay(int code);

    Sprite* alertPanel = nullptr;
    Sprite* dismissButton = nullptr;
    Sprite* confirmButton = nullptr;
    Sprite* rateButton = nullptr;
    std::array<Sprite*, 4> linkButtons{};
};

} // namespace game
