// A screen with the row of buttons along its top: a menu that fans out into home and sound, and the
// more-games button.
#pragma once

#include "screens/GameScreen.h"

namespace game {

class HudScreen : public GameScreen
{
public:
    using GameScreen::GameScreen;

protected:
    struct HudLayout
    {
        float y = 950;
        float moreGameX = 710;
        double rockingStep = 0.5;
        int z = 15;
    };

    void addHud(const HudLayout& layout);

    virtual void onHome() = 0;
    virtual void onSound() = 0;

    Button* soundButton = nullptr;

private:
    void onMenu();
    void enableMenu(bool on);
    void onMoreGame();

    Button* homeButton = nullptr;
    Button* moreGameButton = nullptr;
    Button* menuButton = nullptr;
    bool isMenuOpen = false;
};

} // namespace game
