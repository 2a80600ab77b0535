// A small child let loose on the game: a seeded stream of taps, drags, second fingers, the back key,
// trips to the background, the host's callbacks and Home, at any moment. The same seed throws the same
// stream at the same screen, so a fault it finds can be played again.
#pragma once

#include "replay/Driver.h"

#include <deque>
#include <random>

namespace test {

class Monkey
{
public:
    Monkey(replay::Driver& game, std::uint32_t seed);

    void play(int events);
    // Lifts every finger and brings the game back from the background.
    void calmDown();
    // The last events thrown, one a line, to say what led to a fault.
    std::string recent() const;

private:
    void throwOne();
    void tell(const std::string& what);

    engine::Vec2 anyPoint();
    // Near the middle of something on show, or anywhere when nothing is.
    engine::Vec2 anyThing();
    engine::Vec2 aim() { return chance(0.6) ? anyThing() : anyPoint(); }
    // A point off the one button that ends the game, which would leave nothing to finish.
    engine::Vec2 spare(engine::Vec2 point) const;

    void tap(engine::Vec2 point, int heldFrames);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    void scribble(engine::Vec2 centre, int frames);
    void twoFingers();
    void quickTaps(engine::Vec2 point, int count);
    void awayAndBack();
    void callHost();
    void homeInMidAnimation();

    bool chance(double p) { return std::bernoulli_distribution(p)(random); }
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
    double seconds(double low, double high) { return std::uniform_real_distribution(low, high)(random); }

    replay::Driver& game;
    std::mt19937 random;
    std::deque<std::string> told;
    int count = 0;
    bool isAway = false;
};

} // namespace test
