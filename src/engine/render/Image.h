// Pixels in memory: premultiplied, row by row from the top.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <filesystem>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace engine {

struct Image
{
    static constexpr int largestSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    // Nothing unless the bytes are a PNG or JPEG picture of at most largestSide a side.
    static std::optional<Image> decode(std::string_view bytes);
    // The size that the header of a PNG or JPEG picture claims, without decoding it; nothing when the
    // bytes are no such picture or a side is over largestSide.
    static std::optional<Vec2> claimedSize(std::string_view bytes);
    // Takes a surface with straight alpha, or null, and frees it.
    static std::optional<Image> adopt(SDL_Surface* surface);

    // As JPEG when the name ends in ".jpg", else as PNG. A failure is logged and leaves the old file.
    bool save(const std::filesystem::path& path) const;

    // The pixel at a point counted from the lower left.
    Color at(Vec2 point) const;

    // The box round all that is not transparent, one pixel wider, so that smoothing at its edge still
    // fades to nothing. Empty when all is transparent.
    Rect ink() const;
    bool isOpaque() const;
};

} // namespace engine
