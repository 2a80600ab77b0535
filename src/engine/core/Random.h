// The one source of chance. A seed makes a whole run repeatable.
#pragma once

#include <cstdint>

namespace engine {

void seedRandom(std::uint32_t seed);

// A 32-bit random number modulo `count`; 0 when `count` is below 1.
int randomBelow(int count);
float randomBetween(float low, float high);

} // namespace engine
