// Choose the cutter for the pie's top: a strip of eight cutters shows itself by scrolling along and
// back, and a tap chooses one. Half of them open only after a video. The choice goes to the later
// screens in FP_MoldIndex, and may change until Next is pressed.
#pragma once

#include "dishes/kitchen/ThumbnailStrip.h"
#include "dishes/kitchen/VideoLocks.h"
#include "dishes/step/StepScreen.h"

namespace game {

class FruitPie_Level7_1 : public StepScreen
{
public:
    FruitPie_Level7_1();

private:
    void addSprites() override;
    void enterStage() override;
    void checkSchedule() override;

    void CallIntertial();
    void touchbtn1(Button* cutter);
    void confirmChoice();

    ThumbnailStrip cutterList;
    VideoLocks videoLocks;
};

} // namespace game
