/*
 * Converts between encoded pictures and premultiplied RGBA pixels, and answers questions about
 * them. decode() checks the size in the header before SDL_image sees the bytes, then adopt()
 * copies the surface and premultiplies it; save() goes the other way on a copy. Rows are stored
 * from the top down, while at() and ink() use points measured from the lower left, so both turn y
 * over.
 */
#include "engine/render/Image.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int jpegQuality = 92;

// Bytes past the end read as 0, so claimedSides() needs no bounds checks. The bytes 01 02 give
// 258.
std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = offset; i < offset + count; ++i)
        value = value << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0U);
    return value;
}

struct Sides
{
    std::uint32_t width;
    std::uint32_t height;
};

// As the header claims them, so that a huge picture is refused before it is decoded.
std::optional<Sides> claimedSides(std::string_view bytes)
{
    // The width and height directly follow the name of the first chunk.
    if (bytes.starts_with("\x89PNG\r\n\x1a\n") && bigEndian(bytes, 12, 4) == 0x49484452) // "IHDR"
        return Sides{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    if (!bytes.starts_with("\xff\xd8"))
        return std::nullopt;
    // Ends on truncated data too, because a read past the end gives 0 and not 0xff.
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xff;) {
        const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
        // Two bytes of marker, two of length and one of precision come before the height, and the
        // width follows it.
        if (marker >= 0xc0 && marker <= 0xc2) // the frame header
            return Sides{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        if (marker < 0xc4 || (marker >= 0xd0 && marker <= 0xda)) // has no length, or comes too early
            return std::nullopt;
        // A second 0xff is only padding, passed one byte at a time. Otherwise the length counts
        // its own two bytes: at 2, a length of 16 leads to 20.
        at += marker == 0xff ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

// Undoes the premultiplication, rounding down: 64 at alpha 128 becomes 127. Alpha 0 must not be
// divided by, and alpha 255 changes nothing.
Color straightened(Color pixel)
{
    if (pixel.a == 0 || pixel.a == 255)
        return pixel;
    const auto divide = [&](int value) {
        return static_cast<std::uint8_t>(std::min(255, value * 255 / pixel.a));
    };
    return {divide(pixel.r), divide(pixel.g), divide(pixel.b), pixel.a};
}

} // namespace

std::optional<Vec2> Image::claimedSize(std::string_view bytes)
{
    const auto sides = claimedSides(bytes);
    if (!sides || std::max(sides->width, sides->height) > largestSide)
        return std::nullopt;
    return Vec2{static_cast<float>(sides->width), static_cast<float>(sides->height)};
}

std::optional<Image> Image::decode(std::string_view bytes)
{
    // Also refuses every format but PNG and JPEG, the only ones whose header is read.
    if (!claimedSize(bytes))
        return std::nullopt;
    return adopt(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

std::optional<Image> Image::adopt(SDL_Surface* surface)
{
    // Owns the surface from here on, so each return frees it. Null is allowed and gives no image.
    Surface owned(surface, SDL_FreeSurface);
    // The conversion reads the old surface before reset() frees it. If it fails, `owned` is null
    // and the check below catches that.
    if (owned && owned->format->format != SDL_PIXELFORMAT_RGBA32)
        owned.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!owned || owned->w <= 0 || owned->h <= 0 || std::max(owned->w, owned->h) > largestSide)
        return std::nullopt;

    Image image{owned->w, owned->h, {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    // Row by row, because a surface may pad its rows: 3 pixels take 12 bytes, but the pitch may be
    // 16.
    for (std::ptrdiff_t y = 0; y < image.height; ++y)
        std::memcpy(&image.pixels[y * image.width],
                    static_cast<const char*>(owned->pixels) + y * owned->pitch, image.width * sizeof(Color));
    // Without a branch, so that the loop runs on whole vectors of pixels: a picture of millions of
    // them is decoded while a screen waits.
    for (Color& pixel : image.pixels)
        pixel = {fadedChannel(pixel.r, pixel.a), fadedChannel(pixel.g, pixel.a),
                 fadedChannel(pixel.b, pixel.a), pixel.a};
    return image;
}

bool Image::save(const std::filesystem::path& path) const
{
    if (pixels.empty()) {
        logLine("Cannot save %s: the picture is empty", path.c_str());
        return false;
    }
    // A JPEG has no alpha, and premultiplied colour is the picture over black.
    const bool isJpeg = path.extension() == ".jpg";
    std::vector<Color> stored = pixels;
    // A PNG stores colour that is not premultiplied.
    if (!isJpeg)
        std::ranges::transform(stored, stored.begin(), straightened);
    // The surface borrows the pixels of `stored`, which has to outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(stored.data(), width, height, 32, width * 4,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);

    // Encoded in memory, because the encoders do not notice a full disk. Even noise needs less than this.
    std::string bytes(stored.size() * 5 + 65536, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool isEncoded = surface && (isJpeg ? IMG_SaveJPG_RW(surface.get(), stream, SDL_FALSE, jpegQuality)
                                              : IMG_SavePNG_RW(surface.get(), stream, SDL_FALSE)) == 0;
    // The position after encoding is the size of the file, and it must be read before the stream
    // is closed.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    if (!isEncoded)
        logLine("Cannot encode %s: %s", path.c_str(), SDL_GetError());
    // A failed encoding does not touch the file at `path`.
    return isEncoded && writeFile(path, bytes);
}

Color Image::at(Vec2 point) const
{
    // In a picture 10 high, a y of 0.5 lies in row 9, the last one stored.
    const auto row = static_cast<std::size_t>(height - 1 - static_cast<int>(point.y));
    return pixels.at(row * width + static_cast<std::size_t>(point.x));
}

// Finds the box round all pixels that are not fully transparent, with a margin of one pixel, cut
// off at the picture's edge. In a 10 by 10 picture, a lone pixel in column 3 of row 4 covers (3,
// 5) to (4, 6) and gives (2, 4) to (5, 7).
Rect Image::ink() const
{
    const auto hasInk = [](Color pixel) { return pixel.a != 0; };
    // Starts inside out, so that the first row with ink sets every side.
    Rect box{{width, height}, {}};
    for (int y = 0; y < height; ++y) {
        const auto row = std::span(pixels).subspan(static_cast<std::size_t>(y) * width, width);
        const auto first = std::ranges::find_if(row, hasInk);
        if (first == row.end())
            continue;
        const Vec2 left{first - row.begin() - 1, height - y - 2};
        const Vec2 right{row.rend() - std::find_if(row.rbegin(), row.rend(), hasInk) + 1, height - y + 1};
        // The lower side needs no std::min, since each row lies below the one before.
        box = {{std::min(box.min.x, left.x), left.y},
               {std::max(box.max.x, right.x), std::max(box.max.y, right.y)}};
    }
    const Rect whole{{}, {width, height}};
    // A row with ink gives a right and top of at least 2, so a `max` still at zero means there was
    // none.
    return box.max == Vec2{} ? Rect{} : Rect{whole.clamp(box.min), whole.clamp(box.max)};
}

bool Image::isOpaque() const
{
    // True for a picture without pixels as well.
    return std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; });
}

} // namespace engine
