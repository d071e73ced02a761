#include <benchmark/benchmark.h>

#include "figures.h"
#include "rig.h"

namespace plinkadoo {
namespace {

void buildScene(benchmark::State& state, const std::string& scene, Figures* figures) {
    std::vector<double> alone, withPictures;
    Yardstick yardstick;
    say("the time to build " + scene);
    for ([[maybe_unused]] auto run : state) {
        Rig rig;
        yardstick.measure();
        alone.push_back(cpuMillisecondsFor([&] { rig.engine.scenes.change(scene); }));
        rig.engine.runFrame();
        withPictures.push_back(alone.back() + cpuMillisecondsFor([&] { rig.show(); }, CLOCK_PROCESS_CPUTIME_ID));
        state.SetIterationTime(alone.back() / 1000);
    }
    state.counters["with_pictures_ms"] = median(withPictures);
    const std::string detail = scene + ", " + yardstick.detail();
    keepSlowest(*figures,
                {"Slowest scene to build, on an idle machine", median(alone) / yardstick.slowdown(), 50, "ms", detail});
    // A graphics driver may draw on threads of its own. Before the app drew only what changed, 86 ms.
    keepSlowest(*figures, {"... with its first frame's pictures, on all threads",
                           median(withPictures) / yardstick.slowdown(), 80, "ms", detail});
}

/// Once the pictures of earlier scenes have been let go. Until then the heap's holes come and go by megabytes.
double megabytesAtRest(Rig& rig) {
    for (Frames time{0}; time < 12s; ++time) {
        rig.engine.runFrame();
        rig.window.speaker.update();
        rig.show();
    }
    return residentMegabytes(::getpid());
}

/// Goes round all the scenes, so that both readings are taken in the same one.
void changeScenes(benchmark::State& state, Figures* figures) {
    Rig rig;
    const SceneTable scenes = sceneTable();
    int changes = 0;
    double early = 0;
    for ([[maybe_unused]] auto change : state) {
        if (changes % 250 == 0) say("the memory over 1,000 scene changes, from change " + std::to_string(changes + 1));
        rig.engine.scenes.change(std::next(scenes.begin(), changes % std::ssize(scenes))->first);
        while (rig.engine.scenes.isChanging()) rig.engine.runFrame();
        rig.window.speaker.update();
        rig.show();
        if (++changes != 50) continue;
        state.PauseTiming();
        early = megabytesAtRest(rig);
        state.ResumeTiming();
    }
    const double late = megabytesAtRest(rig);
    figures->push_back(
        {"Memory after 1,000 scene changes, above 50", late - early, 2, "MB", versus(late, early, "MB")});
}

}  // namespace

void addSceneBenchmarks(Figures& figures) {
    // First, before the others leave freed memory behind in which a leak could hide.
    benchmark::RegisterBenchmark("ChangeScenes", changeScenes, &figures)->Iterations(1000);
    for (const auto& [scene, builder] : sceneTable()) {
        benchmark::RegisterBenchmark(("BuildScene/" + scene).c_str(), buildScene, scene, &figures)
            ->UseManualTime()
            ->Iterations(9);
    }
}

}  // namespace plinkadoo
