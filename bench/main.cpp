#include <cstdio>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "figures.h"

using namespace plinkadoo;

int main(int argc, char** argv) try {
    // Or SDL would turn Ctrl-C into an event that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    Figures figures;
    addWindowBenchmarks(figures);
    addCelebrationBenchmark(figures);
    addSceneBenchmarks(figures);

    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();

    std::printf("\n%-56s %11s %14s\n", "", "measured", "target");
    for (const Figure& figure : figures) {
        std::printf("%-56s %8.3f %-2s %8s %5.4g %-2s  %-6s  %s\n", figure.name.c_str(), figure.value,
                    figure.unit.c_str(), figure.atLeast ? "at least" : "at most", figure.target, figure.unit.c_str(),
                    figure.met() ? "met" : "MISSED", figure.detail.c_str());
    }
    return std::ranges::all_of(figures, &Figure::met) ? 0 : 1;
} catch (const std::exception& problem) {
    std::fprintf(stderr, "plinkadoo-bench: %s\n", problem.what());
    return 2;
}
