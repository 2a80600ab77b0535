// What the benchmarks read off the process besides time.
#pragma once

#include <chrono>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace bench {

// Resident memory in MB, from /proc/self/status.
double residentMegabytes();

// Read and write calls so far, from /proc/self/io.
struct FileCalls
{
    long reads = 0;
    long writes = 0;
};
FileCalls fileCalls();

// The yardstick: a busy frame drawn straight through SDL_Renderer, on the same driver and renderer as
// the game and waited for the same way, with none of the game's code. It has a window of its own, so
// it can be timed between the game's frames, under the same load.
class BareLoop
{
public:
    BareLoop();
    ~BareLoop();
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    std::string name() const;
    void frame();
    // Of one frame, in milliseconds.
    double time();

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* background = nullptr;
    SDL_Texture* table = nullptr;
    SDL_Texture* turning = nullptr;
    SDL_Texture* glowing = nullptr;
    int count = 0;
};

// The RSS of the bare loop with its window and textures alive, once it has run.
inline double bareLoopMegabytes = 0;

inline double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
