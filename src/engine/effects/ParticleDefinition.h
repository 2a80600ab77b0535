// What a particle system emits, as read from an XML property list.
//
// The list is one <dict> whose keys are the members below. Numbers are <real> or <integer>, switches
// <true/> or <false/>. A Spread takes two keys, "speed" and "speedVariance"; a Vec2 takes two,
// "gravityX" and "gravityY". "colors" is an <array> of <string>s like "#ff7a9c". Absent keys keep
// their defaults. All lengths and directions are in the system's own space, y up.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Any value from mean - variance to mean + variance.
struct Spread
{
    float mean = 0;
    float variance = 0;
};

struct ParticleDefinition
{
    std::string texture;
    std::vector<Color> colors; // each particle is tinted with one of them; none leaves it white
    bool additive = false;

    float burst = 0;     // particles emitted at the start
    float rate = 0;      // particles a second after that
    float duration = -1; // seconds of emitting at that rate; negative is endless
    Spread lifespan{1, 0};

    Vec2 spawnVariance; // half the size of the box in which particles are born
    Spread angle;       // direction of flight: degrees anticlockwise from +x
    Spread speed;
    Vec2 gravity;
    float drag = 0; // speed falls to 1/e in 1/drag seconds

    Spread size{16, 0};         // width at birth; the height keeps the texture's shape
    float endScale = 1;         // width at death, as a share of that
    Spread rotation;            // degrees clockwise
    Spread spin;                // degrees a second
    bool alignToMotion = false; // the texture's vertical axis follows the flight, for streams

    float opacity = 1;
    float fadeIn = 0; // shares of the lifespan
    float fadeOut = 0;

    static std::optional<ParticleDefinition> parse(std::string_view propertyList);
};

} // namespace engine
