#include <benchmark/benchmark.h>

#include "figures.h"
#include "rig.h"

namespace plinkadoo {
namespace {

/// Long enough for the last spark to fade.
constexpr int framesWatched = 180;

/// Every run is the same, so each frame's median over the runs is its cost without the machine's noise. Drawn in a
/// window of 640 x 960: full screen, today's painter would take minutes.
void celebration(benchmark::State& state, Figures* figures) {
    std::vector<std::vector<double>> times(framesWatched);
    std::size_t particles = 0;
    Yardstick yardstick;
    int runs = 0;
    for ([[maybe_unused]] auto run : state) {
        say("the celebration of a lesson, drawn frame by frame in a window, run " + std::to_string(++runs) + " of " +
            std::to_string(state.max_iterations));
        Rig finale;
        finale.engine.scenes.change("learnnum");
        finale.lesson.answerTen(Lesson::turtleKey);
        finale.show();
        finale.lesson.touchStars();
        yardstick.measure();
        double total = 0;
        for (std::vector<double>& frame : times) {
            if (&frame - times.data() == framesWatched / 2) say("... its second half");
            const double run = cpuMillisecondsFor([&] {
                finale.engine.runFrame();
                finale.window.speaker.update();
            });
            // A graphics driver may draw on threads of its own.
            total += frame.emplace_back(run + cpuMillisecondsFor([&] { finale.show(); }, CLOCK_PROCESS_CPUTIME_ID));
            particles = std::max(particles, finale.engine.stats().particles);
        }
        state.SetIterationTime(total / framesWatched / 1000);
    }
    double slowest = 0;
    for (const std::vector<double>& frame : times) slowest = std::max(slowest, median(frame));
    // Or that frame reaches the screen late. The engine's own part was 0.2 ms before it was drawn as well.
    figures->push_back({"Slowest frame of the celebration, drawn, on an idle machine", slowest / yardstick.slowdown(),
                        1000.0 / framesPerSecond, "ms",
                        "up to " + std::to_string(particles) + " particles, " + yardstick.detail()});
}

}  // namespace

void addCelebrationBenchmark(Figures& figures) {
    benchmark::RegisterBenchmark("CelebrationFrame", celebration, &figures)->UseManualTime()->Iterations(3);
}

}  // namespace plinkadoo
