// Shake cinnamon and then sugar over the fried rolls, pour a syrup over them, and eat them once their
// picture has been taken for the closing screen. Half of the syrups open only after a video.
#pragma once

#include "dishes/kitchen/Eating.h"
#include "dishes/kitchen/Shaker.h"
#include "dishes/kitchen/ThumbnailStrip.h"
#include "dishes/kitchen/VideoLocks.h"

namespace game {

class Apple_Roll_Level6 : public StepScreen
{
public:
    Apple_Roll_Level6();

private:
    static constexpr int syrupCount = 8;

    void addSprites() override;
    void addSelectionPanel();
    void addPlate();
    void enterStage() override;
    void checkSchedule() override;
    void touchBegan() override;
    void onNextLevel() override;

    Drag carry(const Shaker& shaker);
    void shake(const Shaker& shaker, Sprite* topping);
    void btnAction();
    void SyrupChange(Button* thumb);
    void DoneAction();
    void finishDecorating();

    Sprite* selectionPanel = nullptr;
    Button* categoryButton = nullptr;
    ThumbnailStrip syrupStrip;
    VideoLocks videoLocks;
    int selectedSyrup = 1;
    bool syrupCounted = false; // the first syrup ends the decorating, and only the first
    Eating eating;

    Sprite* dropZone = nullptr; // where a shaker is shaken
    Sprite* dishPlate = nullptr;
    Sprite* plateRoll = nullptr;
    Sprite* cinnamonTopping = nullptr;
    Sprite* sugarTopping = nullptr;
    Sprite* syrupTopping = nullptr;
    Shaker cinnamonShaker;
    Shaker sugarShaker;
};

} // namespace game
