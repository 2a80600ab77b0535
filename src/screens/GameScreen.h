// What every screen has: its ads, one switch for its input, and the pop-ups it opens above itself.
#pragma once

#include "app/DesignLayer.h"
#include "app/GameState.h"
#include "app/ScreenManager.h"
#include "engine/widgets/Button.h"

namespace game {

enum class Banner
{
    Shown,
    Hidden,
};

enum class Interstitial
{
    None,
    Admob,
    ChartBoost,
};

class GameScreen : public DesignLayer
{
public:
    explicit GameScreen(Banner banner, Interstitial interstitial = Interstitial::None);

    // Switches the touch listener and the menu together. While a pop-up that the screen opened is
    // up, only its closing switches them on.
    void TouchStatus(bool on);
    bool hasInput() const { return touchListener.enabled; }
    // Has TouchStatus switch a widget too.
    void switchWithInput(std::function<void(bool on)> follower);

    // An item of hudMenu, which the screen must have made.
    Button* addMenuButton(const std::string& pictureName, Vec2 position, std::function<void()> onClick);

    Menu* hudMenu = nullptr;

protected:
    // Every frame. It gives the input back when a pop-up has closed.
    virtual void checkSchedule();

    // Switches the input off until the pop-up signals its closing.
    void openPopup(Node* popup, int z, int tag = -1);
    void openExitAlert();
    // The list of games where it has been loaded, else the store.
    void showMoreGames();

    // The stored sound switch, as a screen starts: music that plays already goes on undisturbed.
    void applyStoredSound(Button* soundButton);
    // Switches music and effects alike, and the button shows which.
    void showSoundState(Button* soundButton, bool on);
    // The sound button of the screens round the dishes. Muting pauses the music alone, so effects
    // stay audible until the next screen starts.
    void switchMusic(Button* soundButton);

private:
    std::vector<std::function<void(bool)>> inputFollowers;
    bool isPopupOpen = false;
};

} // namespace game
