// A patient child. It looks at the running screen, makes the move that the screen asks for, and so
// can finish any screen from any state. It only looks and touches.
#pragma once

#include "replay/Driver.h"

namespace game {
class GameScreen;
}

namespace replay {

// The running screen's layer.
game::GameScreen& currentScreen();

// One gesture, or a short wait when the screen asks for none.
void makeMove(Driver& game);

// Plays until another screen runs. A clumsy player first lets go of every tool it is offered, away
// from its target. False when the screen is still there after five minutes of game time.
bool finishScreen(Driver& game, bool clumsy = false);

} // namespace replay
