#pragma once

#include "screens/GameScreen.h"

namespace game {

class LastScreen : public GameScreen
{
public:
    LastScreen() : GameScreen(Banner::Hidden) { hudMenu = addChild(create<Menu>()); }
};

} // namespace game
