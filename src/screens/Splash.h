#pragma once

#include "screens/GameScreen.h"

namespace game {

class Splash : public GameScreen
{
public:
    Splash() : GameScreen(Banner::Hidden) { hudMenu = addChild(create<Menu>()); }
};

} // namespace game
