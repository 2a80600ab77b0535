// An 8-bit colour. Pixels and vertices hold it premultiplied.
#pragma once

#include <cstdint>

namespace engine {

struct Color
{
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // This premultiplied colour at an opacity of 0 to 255.
    constexpr Color faded(int opacity) const
    {
        const auto fade = [opacity](int value) {
            return static_cast<std::uint8_t>((value * opacity + 127) / 255);
        };
        return {fade(r), fade(g), fade(b), fade(a)};
    }

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color white{255, 255, 255, 255};
inline constexpr Color black{0, 0, 0, 255};
inline constexpr Color transparent{0, 0, 0, 0};

} // namespace engine
