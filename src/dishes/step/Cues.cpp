/*
 * Maps cues to sound files and wraps sounds and praises as script steps. Loops have no handles of
 * their own: whoever starts one must later send StopAll, which ends the others too. Throttle
 * measures its periods in game time.
 */
#include "dishes/step/Cues.h"

#include "engine/core/Random.h"

#include <array>

namespace game {

void DelaySound(Cue cue)
{
    switch (cue) {
    case Cue::Whoosh:
        audio().playEffect("whoo_came.mp3");
        break;
    case Cue::Stirring:
        audio().playEffect("yogurt.mp3");
        break;
    case Cue::Pouring:
        audio().loopEffect("pouring_juice.mp3");
        break;
    case Cue::Powder:
        audio().loopEffect("add_powder.mp3");
        break;
    case Cue::Slicing:
        audio().loopEffect("knife_cut.mp3");
        break;
    // Plays once, unlike the three cues above, so it needs no StopAll.
    case Cue::Scrubbing:
        audio().playEffect("scrubber.mp3");
        break;
    case Cue::StopAll:
        audio().stopAllEffects();
        break;
    }
}

Action sound(Cue cue)
{
    // The sound starts when the script reaches this step, not when the step is built.
    return call([cue] { DelaySound(cue); });
}

Action loopedSound(std::string name)
{
    return call([name = std::move(name)] { audio().loopEffect(name); });
}

void onFeedBackSound()
{
    constexpr std::array praises{"awesome.mp3",           "fabuslous.mp3",    "fantastic.mp3",
                                 "have_so_much_funn.mp3", "impressive.mp3",   "nicework.mp3",
                                 "perfect-04.mp3",        "thank_kindly.mp3", "woderful.mp3"};
    // The bound follows the list, so a praise can be added or removed without another change.
    audio().playEffect(praises.at(randomBelow(praises.size())));
}

Action praise()
{
    return call(onFeedBackSound);
}

Particles* sparkle(Node* node, const std::string& definition, std::optional<Vec2> position)
{
    audio().playEffect("particle.mp3");
    return addParticles(node, definition, position);
}

Particles* randomFirework(Node* node)
{
    // Picks one of fW_0.plist to fW_4.plist.
    return sparkle(node, formatted("fW_%d.plist", randomBelow(5)));
}

bool Throttle::pass()
{
    // The slack keeps a period of whole frames from taking one more.
    if (gameTime() < openAt - 1e-7)
        return false;
    // Counted from this pass, not from the last opening, so a long pause does not let several
    // through at once. With a period of 0.2 s, a pass at 1.0 s refuses a call at 1.15 s and lets
    // one through at 1.2 s.
    openAt = gameTime() + period;
    return true;
}

} // namespace game
