/*
 * Plays one pour as up to three scripts started together, on the vessel, its stream and the fill,
 * which keep in step only through their waits.
 */
#include "dishes/kitchen/Pouring.h"

namespace game {

void pour(const Pour& how)
{
    how.vessel->run(how.approach > 0 ? moveTo(how.approach, how.over) : place(how.over),
                    rotateTo(0.5, how.tilt), how.whenTipped, wait(how.tipped), rotateTo(how.righting, 0),
                    how.whenUpright, moveTo(how.returning, how.rest), how.atRest, wait(how.pauseAtRest),
                    moveTo(0.5, how.away), how.then);
    // An approach above 0 does not hold the stream back by itself, so streamDelay has to include
    // it.
    if (how.stream)
        how.stream->run(wait(how.streamDelay), show(), sound(how.sound), wait(how.streamTime), hide(),
                        sound(Cue::StopAll), how.afterStream);
    if (how.fill)
        how.fill->run(wait(how.fillDelay), fadeTo(how.streamTime, 255), how.afterFill);
}

} // namespace game
