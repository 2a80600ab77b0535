// The first screen. Each visit it shows the loading overlay for 11 s, then plays its intro: the title
// drops in, the desserts fly to the counter, the buttons bounce up and the play button spins in. Four
// seconds later it takes touches; play leads to the dish selection.
#pragma once

#include "popups/WebDocument.h"
#include "screens/GameScreen.h"

#include <array>

namespace game {

class Splash final : public GameScreen
{
public:
    Splash();

private:
    enum class Task
    {
        Intro = 1,
    };
    enum class Cue
    {
        FlyIn = 1,
        Pop = 3,
        PlayAppears = 4,
    };

    void init() override;
    void addTitle();
    void addFoods();
    void addMenuItem();
    void Generatebird();
    void ForMoreAlert();
    void openWebPoster();

    // The featured game: its pulsing icon, once the service has named it.
    void requestNewGameIconWeb();
    bool useNewGameFeed(const Json& document);
    void onNewGameIconResponse(TextureRef picture);
    bool touchesNewGame() const;

    void DelayTask(Task task);
    Action DelaySound(Cue cue) const;
    void PlayEnable();
    void Next_Wait();

    void checkSchedule() override;
    void touchBegan() override;
    void onKeyReleased() override;
    void onMoreGame();
    void onRateUs();
    void onSocial();

    Sprite* titleSprite = nullptr;
    std::array<Sprite*, 4> titlePieces{}; // 1 to 3
    std::array<Sprite*, 6> foodSprites{}; // 1 to 5
    Sprite* playSprite = nullptr;
    Layer* loadingLayer = nullptr;
    Button* soundButton = nullptr;
    Button* moreGameButton = nullptr;
    Button* rateButton = nullptr;
    Button* infoButton = nullptr;
    bool isPlayEnabled = false;

    Vec2 newGameSpot;
    Sprite* newGameFrame = nullptr;
    Sprite* newGameIcon = nullptr;
    WebDocument newGameFeed;
};

} // namespace game
