#include <benchmark/benchmark.h>

namespace bench {
void registerBareLoop();
void registerGame();
} // namespace bench

// The bare loop runs first, since the game's figures are set against it.
int main(int argc, char** argv)
{
    bench::registerBareLoop();
    bench::registerGame();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
