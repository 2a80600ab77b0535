#include "engine/render/Image.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int jpegQuality = 92;

std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = offset; i < offset + count; ++i)
        value = value << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0U);
    return value;
}

// The longer side as the header claims it, so that a huge picture is refused before it is decoded.
std::optional<std::uint32_t> claimedSide(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG\r\n\x1a\n") && bigEndian(bytes, 12, 4) == 0x49484452) // "IHDR"
        return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    if (!bytes.starts_with("\xff\xd8"))
        return std::nullopt;
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xff;) {
        const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2) // the frame header
            return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
        if (marker < 0xc4 || (marker >= 0xd0 && marker <= 0xda)) // has no length, or comes too early
            return std::nullopt;
        at += marker == 0xff ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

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

std::optional<Image> Image::decode(std::string_view bytes)
{
    if (const auto side = claimedSide(bytes); !side || *side > largestSide)
        return std::nullopt;
    return adopt(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

std::optional<Image> Image::adopt(SDL_Surface* surface)
{
    Surface owned(surface, SDL_FreeSurface);
    if (owned && owned->format->format != SDL_PIXELFORMAT_RGBA32)
        owned.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!owned || owned->w <= 0 || owned->h <= 0 || std::max(owned->w, owned->h) > largestSide)
        return std::nullopt;

    Image image{owned->w, owned->h, {}};
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (std::ptrdiff_t y = 0; y < image.height; ++y) {
        const auto* row =
            reinterpret_cast<const Color*>(static_cast<const char*>(owned->pixels) + y * owned->pitch);
        image.pixels.insert(image.pixels.end(), row, row + image.width);
    }
    for (Color& pixel : image.pixels)
        if (pixel.a != 255)
            pixel = pixel.a == 0 ? transparent : Color{pixel.r, pixel.g, pixel.b, 255}.faded(pixel.a);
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
    if (!isJpeg)
        std::ranges::transform(stored, stored.begin(), straightened);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(stored.data(), width, height, 32, width * 4,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);

    // Encoded in memory, because the encoders do not notice a full disk. Even noise needs less than this.
    std::string bytes(stored.size() * 5 + 65536, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool isEncoded = surface && (isJpeg ? IMG_SaveJPG_RW(surface.get(), stream, SDL_FALSE, jpegQuality)
                                              : IMG_SavePNG_RW(surface.get(), stream, SDL_FALSE)) == 0;
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    if (!isEncoded)
        logLine("Cannot encode %s: %s", path.c_str(), SDL_GetError());
    return isEncoded && writeFile(path, bytes);
}

Color Image::at(Vec2 point) const
{
    const auto row = static_cast<std::size_t>(height - 1 - static_cast<int>(point.y));
    return pixels.at(row * width + static_cast<std::size_t>(point.x));
}

} // namespace engine
