// What the benchmarks read off the process besides time.
#pragma once

#include <chrono>
#include <string>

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

// The RSS of the bare loop with its window and textures alive, and its time per frame, once it has run.
inline double bareLoopMegabytes = 0;
inline double bareLoopMilliseconds = 0;

inline double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
