// The modal alert. Its kind is state.AlertIndexEx, which the opener sets before it creates one, and it
// answers touches only while that holds.
#pragma once

#include "app/DesignLayer.h"

namespace game {

class RingAlertExtra : public DesignLayer
{
public:
    RingAlertExtra();

private:
    void buildExitAlert();
    void touchBegan() override;
    void dismiss();
    void quitGame();
    void leaveDish();
    void someDelayToSet();

    Sprite* alertPanel = nullptr;
    Sprite* dismissButton = nullptr;
    Sprite* confirmButton = nullptr;
    Sprite* rateButton = nullptr;
};

} // namespace game
