// An 8-bit colour. Pixels and vertices hold it premultiplied.
#pragma once

#include <cstdint>

namespace engine {

// A channel of 0 to 255 at an opacity of 0 to 255, rounded: (value * opacity + 127) / 255, worked out
// without a division, so that a loop over a whole picture runs on vectors of pixels.
constexpr std::uint8_t fadedChannel(unsigned value, unsigned opacity)
{
    const unsigned product = value * opacity + 127;
    return static_cast<std::uint8_t>((product + 1 + (product >> 8)) >> 8);
}

struct Color
{
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // This premultiplied colour at an opacity of 0 to 255.
    constexpr Color faded(int opacity) const
    {
        const auto fade = [opacity = static_cast<unsigned>(opacity)](unsigned value) {
            return fadedChannel(value, opacity);
        };
        return {fade(r), fade(g), fade(b), fade(a)};
    }

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color white{255, 255, 255, 255};
inline constexpr Color black{0, 0, 0, 255};
inline constexpr Color transparent{0, 0, 0, 0};

} // namespace engine
