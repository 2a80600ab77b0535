/*
 * Draws one fixed scene with SDL alone, to measure the time a frame of that load takes and the
 * memory in use. The constructor opens an offscreen window and makes the four textures that each
 * frame() draws, moved on a little by the frame count; time() puts a clock around a single frame.
 * The benchmark labels its result with the renderer's name and leaves the resident memory both in
 * a counter and in bareLoopMegabytes.
 */
#include "bench/Measures.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace bench {
namespace {

// A soft ball with a highlight, so that blending has real work at its edges.
SDL_Texture* ball(SDL_Renderer* renderer, int side, Uint8 red, Uint8 green, Uint8 blue)
{
    std::vector<Uint32> pixels(static_cast<std::size_t>(side * side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Measured from the pixel's centre. Opacity is close to 1 in the middle and reaches 0
            // at half the side; towards the corners the formula falls to about -0.4, which the
            // clamp turns into 0.
            const float dx = (x + 0.5F) / side - 0.5F;
            const float dy = (y + 0.5F) / side - 0.5F;
            const float alpha = std::clamp(1 - std::hypot(dx, dy) * 2, 0.0F, 1.0F);
            const auto channel = [&](Uint8 value) { return static_cast<Uint32>(value * alpha); };
            // The shifts match ABGR8888, which keeps red in the lowest byte and alpha in the
            // highest.
            pixels[static_cast<std::size_t>(y * side + x)] = channel(red) | channel(green) << 8 |
                                                             channel(blue) << 16 |
                                                             static_cast<Uint32>(alpha * 255) << 24;
        }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, side, side);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), side * 4);
    return texture;
}

SDL_Texture* gradient(SDL_Renderer* renderer, int width, int height)
{
    std::vector<Uint32> pixels(static_cast<std::size_t>(width * height));
    // Red runs from 200 to 249 and green from 150 to 249, so neither spills into the next byte; x
    // = 120 gives red 220.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y * width + x)] = static_cast<Uint32>(200 + x % 50) |
                                                              static_cast<Uint32>(150 + y % 100) << 8 |
                                                              0x60U << 16 | 0xffU << 24;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    return texture;
}

} // namespace

BareLoop::BareLoop()
{
    // Must come before the video start, which picks the driver. Override priority makes it win
    // over an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(SDL_GetError());
    window = SDL_CreateWindow("bare", 0, 0, 768, 1024, SDL_WINDOW_OPENGL);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    background = gradient(renderer, 768, 1024);
    table = gradient(renderer, 768, 420);
    turning = ball(renderer, 64, 230, 120, 60);
    glowing = ball(renderer, 32, 255, 220, 120);
    SDL_SetTextureBlendMode(background, SDL_BLENDMODE_NONE);
    SDL_SetTextureBlendMode(turning, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(glowing, SDL_BLENDMODE_ADD);
}

BareLoop::~BareLoop()
{
    // Textures go first, since destroying the renderer would free them too, and the video
    // subsystem last.
    for (SDL_Texture* texture : {background, table, turning, glowing})
        SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string BareLoop::name() const
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return info.name;
}

void BareLoop::frame()
{
    // Turns the balls by one degree and shifts the glows by one pixel in each frame.
    ++count;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    const SDL_Rect tableBox{0, 604, 768, 420};
    SDL_RenderCopy(renderer, table, nullptr, &tableBox);
    for (int i = 0; i < 120; ++i) {
        // Twelve to a row: ball 25 lands in row 2, column 1, at (72, 210).
        const int row = i / 12;
        const int column = i % 12;
        const SDL_FRect box{static_cast<float>(column * 62 + 10), static_cast<float>(row * 95 + 20), 64, 64};
        SDL_RenderCopyExF(renderer, turning, nullptr, &box, (count + i * 7) % 360, nullptr, SDL_FLIP_NONE);
    }
    for (int i = 0; i < 300; ++i) {
        const SDL_FRect box{static_cast<float>((i * 37 + count) % 740), static_cast<float>((i * 53) % 990),
                            32, 32};
        SDL_RenderCopyF(renderer, glowing, nullptr, &box);
    }
    // As the game's headless present does, so that the frame is drawn and not only queued.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
    SDL_RenderPresent(renderer);
}

double BareLoop::time()
{
    const auto start = std::chrono::steady_clock::now();
    frame();
    return millisecondsSince(start);
}

namespace {

void bareLoop(benchmark::State& state)
{
    // Built outside the timed loop, so making the window and textures is not counted.
    BareLoop loop;
    state.SetLabel(loop.name());
    for (auto _ : state)
        loop.frame();
    // Read while the loop still exists, so its window and textures are included.
    bareLoopMegabytes = residentMegabytes();
    state.counters["rss_mb"] = bareLoopMegabytes;
}

} // namespace

void registerBareLoop()
{
    // Goes by wall time, since waiting for the graphics driver need not show up as processor time.
    benchmark::RegisterBenchmark("BareLoop", bareLoop)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(3);
}

} // namespace bench
