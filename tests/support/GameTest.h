// The fixture for playing the real game by touch. A test fails when an asset is missing.
#pragma once

#include "app/GameState.h"
#include "engine/audio/Audio.h"
#include "engine/core/Services.h"
#include "engine/render/Image.h"
#include "replay/Player.h"

#include <gmock/gmock.h>

namespace engine {

class Particles;

void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);

} // namespace engine

namespace test {

using namespace engine;
using namespace replay;
using namespace testing;
using game::state;

inline constexpr Vec2 tablet{768, 1024};
inline constexpr Vec2 phone{720, 1560};

// Stands for any of the nine praises in what was heard.
inline constexpr const char* praise = "(praise)";

struct Heard
{
    double time;
    std::string sound;

    // A script that passes through a few callbacks may be a few frames late.
    bool operator==(const Heard& other) const
    {
        return sound == other.sound && std::abs(time - other.time) < 0.07;
    }
};
void PrintTo(const Heard& heard, std::ostream* out);
using Sounds = std::vector<Heard>;

class GameTest : public Test
{
protected:
    ~GameTest() override;

    // Launches the game, or launches it again with what it had stored.
    void launch(Options options = {});
    // Goes to a screen, launching first if need be. mark() is at the moment it starts to run, and its
    // set-up's requests come after the mark; the transition is over on return.
    void open(const std::string& screen);

    // Design points, as the screens place them.
    static Vec2 at(float x, float y);
    static Vec2 onScreen(float x, float y);

    // Waits until the screen takes touches, and returns the seconds since the mark.
    double waitForInput();
    // Waits until that screen runs and its transition is over.
    [[nodiscard]] bool reaches(const std::string& screen, double patience = 10);
    // Taps the middle of a picture that must be on show.
    void tapOn(const std::string& pictureName);
    // From the splash screen through the selection to a dish's first screen: 1 pie, 2 pudding, 3 roll.
    void chooseDish(int page);
    // Takes what lies there and brings it to the target at once: the mark is the moment of the drop.
    // Returns how long it is until the next touch counts.
    double carry(Vec2 from, Vec2 to);
    // Lets the player play until that screen runs, and returns the screens on the way.
    std::vector<std::string> playUntil(const std::string& screen, bool clumsy = true);

    bool shows(const std::string& pictureName) const { return game->find(pictureName) != nullptr; }
    // A step screen's way on has come.
    bool nextShows() const { return shows("BT_Level_Next.png"); }
    // A finger that rests before it lets go flings nothing.
    void slowDrag(Vec2 from, Vec2 to);
    // How many sprites on show have a picture whose name starts so.
    int countShown(const std::string& prefix) const;
    // The particle system of that definition that hangs from the node, or null.
    static const Particles* burstOn(const Node& node, const std::string& definition);

    // The dish picture as the game last saved it; empty when there is none.
    Image savedPicture() const;
    // The mean colour of the 5 by 5 pixels round a point, for pictures that have been scaled.
    static Color around(const Image& image, Vec2 point);

    // What follows tells of what happened since the last mark, and counts time from it.
    void mark();
    double sinceMark() const { return game->now() - markTime; }
    Sounds heard() const;
    // When each of these was heard.
    static std::vector<double> timesOf(const Sounds& sounds, const std::string& sound);
    std::vector<std::string> reported(Topic topic) const;
    // Without the banner's ten requests a second.
    std::vector<std::string> hostRequests() const;

    TemporaryFolder data;
    std::unique_ptr<Driver> game;
    bool allowsMissingAssets = false;

private:
    std::vector<Event> events;
    double markTime = 0;
};

// For TEST_P, to be played at both sizes: INSTANTIATE_TEST_SUITE_P(, Suite, bothSizes, sizeName).
class SizedGameTest : public GameTest, public WithParamInterface<Vec2>
{
protected:
    void SetUp() override { launch({.size = GetParam()}); }
};
inline const auto bothSizes = Values(tablet, phone);
std::string sizeName(const TestParamInfo<Vec2>& info);

// The largest difference between two colours in any channel.
int distance(Color first, Color second);

} // namespace test
