// The sounds and sparkles that recipes share, as steps of a script.
#pragma once

#include "app/DesignLayer.h"

namespace game {

enum class Cue
{
    Whoosh = 3,
    Stirring,
    // These loop until StopAll.
    Pouring,
    Powder,
    Slicing,
    Scrubbing,
    StopAll = 99,
};

void DelaySound(Cue cue);
Action sound(Cue cue);
// Until Cue::StopAll.
Action loopedSound(std::string name);

// One of the nine spoken praises.
void onFeedBackSound();
Action praise();

// A chime, and a burst of particles on the node; by default in its centre.
Particles* sparkle(Node* node, const std::string& definition, std::optional<Vec2> position = {});
Particles* randomFirework(Node* node);

// Lets something happen at most once in a period, however often the finger moves.
class Throttle
{
public:
    explicit Throttle(double period) : period(period) {}

    // True when the period is over, and then starts the next.
    bool pass();
    // From the next period on.
    void setPeriod(double seconds) { period = seconds; }

private:
    double period;
    double openAt = 0;
};

} // namespace game
