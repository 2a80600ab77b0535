/*
 * Turns quads with y up into SDL geometry with y down, for the window or for a redirected texture.
 * The target's size and the clip are kept here beside SDL's own state, because flipping y needs
 * the height and nested clips and redirects must put back what they found. Textures that could not
 * be made still exist as objects without a handle, and drawing with or into them does nothing.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Colours are premultiplied, so Normal adds the source as it is: (128,0,0,128) over opaque white
// keeps 127/255 of the white and gives (255,127,127,255). Erase adds no source and only scales the
// target down by the source's alpha. Alpha uses the same factors as colour, which keeps the result
// premultiplied.
SDL_BlendMode modeOf(Blend blend)
{
    const auto sum = [](SDL_BlendFactor source, SDL_BlendFactor target) {
        return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                          SDL_BLENDOPERATION_ADD);
    };
    switch (blend) {
    case Blend::Normal:
        return sum(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case Blend::Add:
        return sum(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
    case Blend::Erase:
        return sum(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case Blend::Replace:
        break;
    }
    return SDL_BLENDMODE_NONE;
}

} // namespace

// The old state is saved in the initializers, before the body changes any of it. Redirects may
// nest as long as they end in reverse order, as scopes do.
Renderer::Redirect::Redirect(Renderer& renderer, const Texture& target)
    : renderer(renderer), outerTarget(SDL_GetRenderTarget(renderer.device.get())),
      outerSize(renderer.targetSize), outerClip(renderer.clip), wasNowhere(renderer.isNowhere)
{
    // A null target would be the screen.
    renderer.isNowhere = !target.handle;
    if (target.handle)
        SDL_SetRenderTarget(renderer.device.get(), target.handle.get());
    renderer.targetSize = target.size;
    renderer.clip.reset();
}

Renderer::Redirect::~Redirect()
{
    // The clip comes last: it must reach the target just put back, and setClip flips y with the
    // restored targetSize.
    SDL_SetRenderTarget(renderer.device.get(), outerTarget);
    renderer.targetSize = outerSize;
    renderer.isNowhere = wasNowhere;
    renderer.setClip(outerClip);
}

Renderer::Renderer(const Window& window, Vec2 visibleSize)
    : isHeadless(window.isHeadless()), visible(visibleSize), targetSize(visibleSize)
{
    // SDL reads the first hint when it makes a texture and the second when it makes the renderer,
    // so both are set before either.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The software renderer has no custom blends, so it could neither premultiply nor erase.
    const Uint32 flags =
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (isHeadless ? 0 : SDL_RENDERER_PRESENTVSYNC);
    SDL_Renderer* made = SDL_CreateRenderer(window.handle(), -1, flags);
    if (!made)
        throw std::runtime_error(formatted("cannot draw on this display (%s)", SDL_GetError()));
    device.reset(made, SDL_DestroyRenderer);
    SDL_RenderSetLogicalSize(made, static_cast<int>(visible.x), static_cast<int>(visible.y));
}

std::string Renderer::name() const
{
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(device.get(), &info) == 0 ? info.name : "";
}

TextureRef Renderer::wrap(SDL_Texture* handle, Vec2 size)
{
    if (!handle)
        logLine("Cannot make a texture: %s", SDL_GetError());
    // A device takes its textures with it, and one may be held longer than that.
    const auto destroy = [owner = std::weak_ptr(device)](SDL_Texture* texture) {
        // The texture keeps only a weak hold on the device. Once the device is gone SDL has freed
        // its textures, and destroying one again would touch freed memory.
        if (texture && !owner.expired())
            SDL_DestroyTexture(texture);
    };
    return std::make_shared<Texture>(Texture{{handle, destroy}, size, {{}, size}});
}

TextureRef Renderer::makeTexture(const Image& image)
{
    return makeTexture(image, image.ink(), image.isOpaque());
}

TextureRef Renderer::makeTexture(const Image& image, const Rect& ink, bool isOpaque)
{
    SDL_Texture* handle = SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            image.width, image.height);
    // The row length is in bytes, four for each pixel, and the rows are packed without gaps.
    SDL_UpdateTexture(handle, nullptr, image.pixels.data(), image.width * 4);
    TextureRef texture = wrap(handle, {image.width, image.height});
    texture->ink = ink;
    texture->isOpaque = isOpaque;
    return texture;
}

TextureRef Renderer::makeTarget(Vec2 size)
{
    // Fractions are cut off, and the texture records the cut size: 100.7 becomes 100.
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    TextureRef texture =
        wrap(SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height),
             {width, height});
    // SDL does not promise what a new target holds, so it is cleared before anyone sees it.
    const Redirect redirect(*this, *texture);
    clear(transparent);
    return texture;
}

std::optional<Rect> Renderer::setClip(std::optional<Rect> box)
{
    // The pixels whose middles lie in the box, which is the edges rounded rather than the size.
    SDL_Rect pixels{};
    if (box) {
        // Rounding the edges keeps neighbouring boxes free of gaps and overlaps. A box from 0.4 to
        // 1.6 covers pixels 0 and 1, a width of 2, though its size of 1.2 would round to 1. In y
        // the edges swap as they flip: in a target 100 high, a box from 10 to 30 starts at row 70
        // and is 20 high.
        const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
        const int left = whole(box->min.x);
        const int top = whole(targetSize.y - box->max.y);
        pixels = {left, top, whole(box->max.x) - left, whole(targetSize.y - box->min.y) - top};
    }
    SDL_RenderSetClipRect(device.get(), box ? &pixels : nullptr);
    return std::exchange(clip, box);
}

void Renderer::clear(Color color)
{
    if (isNowhere)
        return;
    // SDL clears the whole target whatever the clip, and sets the pixels without blending, alpha
    // included.
    SDL_SetRenderDrawColor(device.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(device.get());
}

void Renderer::drawQuads(const Texture* texture, std::span<const Vertex> vertices, Blend blend)
{
    if (vertices.empty() || (texture && !texture->handle) || isNowhere)
        return;
    // Each quad takes six indices, as the triangles 0 1 2 and 0 2 3. The list is the same for
    // every call, so it only grows: with 12 indices there it holds 2 quads and goes on from vertex
    // 8.
    const std::size_t indexCount = vertices.size() / 4 * 6;
    for (int first = static_cast<int>(quadIndices.size() / 6 * 4); quadIndices.size() < indexCount;
         first += 4)
        quadIndices.insert(quadIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});

    // SDL wants texture coordinates from 0 to 1 with the top at 0. Texel y 25 in a picture 100
    // high therefore becomes 0.75. Without a texture the size of 1 merely keeps the division
    // harmless.
    const Vec2 size = texture ? texture->size : Vec2{1, 1};
    converted.clear();
    for (const auto& [position, color, texel] : vertices)
        converted.push_back(
            {{position.x, targetSize.y - position.y}, color, {texel.x / size.x, 1 - texel.y / size.y}});

    SDL_Texture* handle = texture ? texture->handle.get() : nullptr;
    // SDL takes the blend of textured geometry from the texture and that of plain geometry from
    // the renderer. It is set at each draw, as one texture may be drawn with different blends.
    if (handle)
        SDL_SetTextureBlendMode(handle, modeOf(blend));
    else
        SDL_SetRenderDrawBlendMode(device.get(), modeOf(blend));
    // Position, colour and texel lie interleaved in one array, so SDL steps a whole Vertex from
    // one to the next. The cast needs Color to be laid out like SDL_Color, four bytes in the order
    // r, g, b, a.
    constexpr int stride = sizeof(Vertex);
    SDL_RenderGeometryRaw(device.get(), handle, &converted[0].position.x, stride,
                          reinterpret_cast<const SDL_Color*>(&converted[0].color), stride,
                          &converted[0].texel.x, stride, static_cast<int>(converted.size()),
                          quadIndices.data(), static_cast<int>(indexCount), sizeof(int));
}

Image Renderer::readPixels()
{
    if (isNowhere)
        return {};
    Image image{static_cast<int>(targetSize.x), static_cast<int>(targetSize.y), {}};
    // Filled beforehand, so a failed read leaves transparent pixels.
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height, transparent);
    const SDL_Rect whole{0, 0, image.width, image.height};
    SDL_RenderReadPixels(device.get(), &whole, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    return image;
}

void Renderer::present()
{
    // With no display nothing waits for the frame, and a benchmark would time only its queueing.
    if (isHeadless) {
        // Reading back even one pixel makes the device finish the drawing queued before it.
        const SDL_Rect corner{0, 0, 1, 1};
        Color pixel;
        SDL_RenderReadPixels(device.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }
    SDL_RenderPresent(device.get());
}

} // namespace engine
