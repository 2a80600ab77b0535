// The dish selection: a stall with four pages, a dish on each of the first three and another of the
// maker's games on the fourth. A dish says its name, sparkles and opens its first step.
#pragma once

#include "engine/widgets/PageView.h"
#include "screens/HudScreen.h"

#include <array>

namespace game {

class LevelSelect : public HudScreen
{
public:
    LevelSelect();

private:
    void init() override;
    void addPages();
    void manageScheduleForPages();
    void touchbtn1(int tag);
    void DelayTask(int task);
    void Next_Wait();

    void SoundChecking();
    void onSound() override;
    void onHome() override;
    void touchBegan() override;
    void onKeyReleased() override;

    Sprite* bgSprite = nullptr;
    Sprite* boardSprite = nullptr;
    PageView* pageView = nullptr;
    std::array<Button*, 4> pageButtons{};
    Sprite* titleSprite = nullptr;
    Sprite* prevArrow = nullptr;
    Sprite* nextArrow = nullptr;
    Particles* choiceBurst = nullptr;
};

} // namespace game
