#include <benchmark/benchmark.h>

#include "figures.h"
#include "rig.h"

namespace plinkadoo {
namespace {

/// Long enough for the last spark to fade.
constexpr int framesWatched = 180;

/// Every run is the same, so each frame's median over the runs is its cost without the machine's noise.
void celebration(benchmark::State& state, Figures* figures) {
    std::vector<std::vector<double>> times(framesWatched);
    std::size_t particles = 0;
    Yardstick yardstick;
    for ([[maybe_unused]] auto run : state) {
        Rig finale;
        finale.lesson.playToFireworks();
        yardstick.measure();
        double total = 0;
        for (std::vector<double>& frame : times) {
            total += frame.emplace_back(cpuMillisecondsFor([&] {
                finale.engine.runFrame();
                finale.window.speaker.update();
            }));
            particles = std::max(particles, finale.engine.stats().particles);
        }
        state.SetIterationTime(total / framesWatched / 1000);
    }
    double slowest = 0;
    for (const std::vector<double>& frame : times) slowest = std::max(slowest, median(frame));
    figures->push_back({"Slowest frame of the celebration, not drawn, on an idle machine",
                        slowest / yardstick.slowdown(), 0.2, "ms",
                        "up to " + std::to_string(particles) + " particles, " + yardstick.detail()});
}

}  // namespace

void addCelebrationBenchmark(Figures& figures) {
    benchmark::RegisterBenchmark("CelebrationFrame", celebration, &figures)->UseManualTime()->Iterations(21);
}

}  // namespace plinkadoo
