// The closing screen of every dish: the dish's picture spins in inside a frame, under the title, with
// buttons to share it, rate the game, see more games, and go back to the dish selection.
#pragma once

#include "screens/GameScreen.h"

namespace game {

class LastScreen : public GameScreen
{
public:
    LastScreen();

private:
    enum class Task
    {
        MoreGames = 1,
        Home,
        Share,
        Rate,
    };

    void init() override;
    void addFramedPicture();
    void addMenuItem();
    void press(Button* button, Task task);
    void DelayTask(Task task);
    void GenerateImage();
    void enableShare();
    void CallIntertial();

    Sprite* bgSprite = nullptr;
    Sprite* frameSprite = nullptr;
    Sprite* dishPhoto = nullptr;
};

} // namespace game
