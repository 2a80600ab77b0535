#include "dishes/kitchen/Pouring.h"

namespace game {

void pour(const Pour& how)
{
    constexpr double streamTime = 5;
    how.vessel->run(place(how.over), rotateTo(0.5, how.tilt), how.whenTipped, wait(how.tipped),
                    rotateTo(0.2, 0), how.whenUpright, moveTo(0.5, how.rest), how.atRest,
                    wait(how.pauseAtRest), moveTo(0.5, how.away), how.then);
    how.stream->run(wait(how.streamDelay), show(), sound(how.sound), wait(streamTime), hide(),
                    sound(Cue::StopAll), how.afterStream);
    how.fill->run(wait(how.fillDelay), fadeTo(streamTime, 255), how.afterFill);
}

} // namespace game
