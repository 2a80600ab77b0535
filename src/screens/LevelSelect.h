#pragma once

#include "screens/GameScreen.h"

namespace game {

class LevelSelect : public GameScreen
{
public:
    LevelSelect() : GameScreen(Banner::Hidden) { hudMenu = addChild(create<Menu>()); }
};

} // namespace game
