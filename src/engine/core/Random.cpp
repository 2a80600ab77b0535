#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

std::mt19937& generator()
{
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

} // namespace

void seedRandom(std::uint32_t seed)
{
    generator().seed(seed);
}

int randomBelow(int count)
{
    // The number is drawn all the same, so that what follows does not depend on the count.
    const std::uint32_t drawn = generator()();
    return count > 1 ? static_cast<int>(drawn % static_cast<std::uint32_t>(count)) : 0;
}

// The standard distributions differ from library to library, and a seed must not.
float randomBetween(float low, float high)
{
    constexpr int steps = 1 << 24;
    return std::lerp(low, high, static_cast<float>(randomBelow(steps)) / steps);
}

} // namespace engine
