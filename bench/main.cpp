#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "figures.h"

using namespace plinkadoo;

namespace {

/// "All 12 targets met.", or which missed and by how much, in one line.
std::string verdict(const Figures& figures) {
    std::string missed;
    std::size_t count = 0;
    for (const Figure& figure : figures) {
        if (figure.met()) continue;
        const double by = std::abs(figure.value - figure.target);
        missed += std::string(count++ ? "; " : ": ") + figure.name + " by " + decimal(by, by < 10 ? 2 : 0) + " " +
                  figure.unit + " (" + decimal(100 * by / figure.target, 0) + "%)";
    }
    if (figures.empty()) return "No target was measured.";
    if (count == 0) return "All " + std::to_string(figures.size()) + " targets met.";
    return std::to_string(count) + " of " + std::to_string(figures.size()) + " targets missed" + missed + ".";
}

/// Takes a first argument --tables=FILE out of the rest, which are Google Benchmark's, and opens FILE to append
/// Google Benchmark's own tables to, with what it says of the machine, such as that Debian built its library for
/// debugging. Neither bears on the figures, which are measured here.
std::ofstream takeTablesFile(int& argc, char**& argv) {
    constexpr std::string_view option = "--tables=";
    if (argc < 2 || !std::string_view{argv[1]}.starts_with(option)) return {};
    const std::string name = argv[1] + option.size();
    std::ofstream file{name, std::ios::app};
    if (!file) throw std::runtime_error("cannot write to " + name);
    argv[1] = argv[0];
    --argc;
    ++argv;
    return file;
}

}  // namespace

int main(int argc, char** argv) try {
    // Or SDL would turn Ctrl-C into an event that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    Figures figures;
    addWindowBenchmarks(figures);
    addCelebrationBenchmark(figures);
    addSceneBenchmarks(figures);

    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    std::ofstream tablesFile = takeTablesFile(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    if (tablesFile.is_open()) {
        benchmark::ConsoleReporter tables{benchmark::ConsoleReporter::OO_Tabular};
        tables.SetOutputStream(&tablesFile);
        tables.SetErrorStream(&tablesFile);
        benchmark::RunSpecifiedBenchmarks(&tables);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }

    std::printf("\n%-56s %11s %14s\n", "", "measured", "target");
    for (const Figure& figure : figures) {
        std::printf("%-56s %8.3f %-2s %8s %5.4g %-2s  %-6s  %s\n", figure.name.c_str(), figure.value,
                    figure.unit.c_str(), figure.atLeast ? "at least" : "at most", figure.target, figure.unit.c_str(),
                    figure.met() ? "met" : "MISSED", figure.detail.c_str());
    }
    std::printf("%s\n", verdict(figures).c_str());
    return std::ranges::all_of(figures, &Figure::met) ? 0 : 1;
} catch (const std::exception& problem) {
    std::fprintf(stderr, "plinkadoo-bench: %s\n", problem.what());
    return 2;
}
