#include "dishes/kitchen/Condiments.h"

namespace game {

LemonBottle addLemonBottle(StepScreen& screen, Vec2 parking)
{
    LemonBottle bottle;
    bottle.sprite = screen.addSprite("FP_screen5_lemon_bottle_shadow.png", parking, 7);
    // Turned against the bottle, so that it falls straight down while the bottle is tipped.
    bottle.stream = bottle.sprite->addSprite("FP_screen5_lemon_ani1.png", {-13, 250}, 14);
    bottle.stream->setRotation(110);
    bottle.stream->setVisible(false);
    bottle.stream->run(forever(animate(
        0.1, {"FP_screen5_lemon_ani1.png", "FP_screen5_lemon_ani2.png", "FP_screen5_lemon_ani3.png"})));
    return bottle;
}

Shaker addCinnamonShaker(StepScreen& screen, Vec2 parking)
{
    Shaker shaker(screen, "FP_screen5_cinnamon", parking, 0.9F, "pepper.plist", 0.7F);
    shaker.powder->setPicture("FP_screen5_cinnamon_dot.png");
    return shaker;
}

} // namespace game
