#include "screens/HudScreen.h"

namespace game {

void HudScreen::addHud(const HudLayout& layout)
{
    hudMenu = addChild(create<Menu>(), layout.z);
    const Vec2 corner = onScreen(68, layout.y);
    soundButton = addMenuButton("BT_Sound.png", corner, [this] { onSound(); });
    homeButton = addMenuButton("BT_Home.png", corner, [this] { onHome(); });
    moreGameButton =
        addMenuButton("BT_More_Game.png", onScreen(layout.moreGameX, layout.y), [this] { onMoreGame(); });
    menuButton = addMenuButton("BT_Menu.png", corner, [this] { onMenu(); });

    soundButton->setVisible(false);
    homeButton->setVisible(false);
    moreGameButton->run(rocking(layout.rockingStep));
}

void HudScreen::onMenu()
{
    playClick();
    isMenuOpen = !isMenuOpen;
    const Vec2 corner = menuButton->position();
    for (const auto& [button, x] : {std::pair{homeButton, 178.0F}, {soundButton, 288.0F}}) {
        if (isMenuOpen)
            button->run(show(), moveTo(0.2, {x * scaleFactorX, corner.y}));
        else
            button->run(moveTo(0.2, corner), hide());
    }
    enableMenu(false);
    menuButton->run(pulse(1.05, 0.1), call(this, &HudScreen::enableMenu, true));
}

void HudScreen::enableMenu(bool on)
{
    for (Button* button : {homeButton, soundButton, menuButton})
        button->setEnabled(on);
}

void HudScreen::onMoreGame()
{
    moreGameButton->run(pulse(0.9));
    playClick();
    showMoreGames();
}

} // namespace game
