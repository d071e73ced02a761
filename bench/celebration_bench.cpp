#include <map>

#include <benchmark/benchmark.h>

#include "figures.h"
#include "rig.h"
#include "scenes/learn/celebration.h"

namespace plinkadoo {
namespace {

/// Long enough for the last spark to fade.
constexpr int framesWatched = 180;

const std::map<std::string, Vec> keys{
    {"one.wav", {57, 145}},   {"two.wav", {159, 145}}, {"three.wav", {261, 145}}, {"four.wav", {57, 219}},
    {"five.wav", {159, 219}}, {"six.wav", {261, 219}}, {"seven.wav", {57, 293}},  {"eight.wav", {159, 293}},
    {"nine.wav", {261, 293}}, {"ten.wav", {159, 367}},
};
constexpr Vec rewardKey{261, 367};

/// A lesson played to its end, with all ten stars touched at once: 30 rockets.
struct Finale : Rig {
    void play() {
        engine.scenes.change("learnnum");
        while (!starsOffered) {
            if (engine.clock.now() > 600s) throw std::runtime_error("the lesson does not end");
            wait(10s);
            tap(rewardKey);
            tap(answer);
        }
        wait(2s);
        engine.audio.stopAll();
        for (int star = 0; star < answersPerLesson; ++star) tap({17.0 + 32 * star, 20});
        if (engine.stats().particles < 30) throw std::runtime_error("the rockets did not go up");
    }

    void wait(Frames time) {
        for (; time > Frames{0}; --time) engine.runFrame();
    }

    void tap(Vec point) {
        engine.touch(Phase::began, point);
        engine.touch(Phase::ended, point);
    }

    void soundStarted(const std::string& file, int /*channel*/, bool /*loop*/) override {
        if (keys.contains(file)) answer = keys.at(file);
        if (file == "touchstars.wav") starsOffered = true;
    }

    Vec answer;
    bool starsOffered = false;
};

/// Every run is the same, so each frame's median over the runs is its cost without the machine's noise.
void celebration(benchmark::State& state, Figures* figures) {
    std::vector<std::vector<double>> times(framesWatched);
    std::size_t particles = 0;
    for ([[maybe_unused]] auto run : state) {
        Finale finale;
        finale.play();
        double total = 0;
        for (std::vector<double>& frame : times) {
            total += frame.emplace_back(millisecondsFor([&] {
                finale.engine.runFrame();
                finale.speaker.update();
            }));
            particles = std::max(particles, finale.engine.stats().particles);
        }
        state.SetIterationTime(total / framesWatched / 1000);
    }
    double slowest = 0;
    for (const std::vector<double>& frame : times) slowest = std::max(slowest, median(frame));
    figures->push_back({"Slowest frame of the celebration, not drawn", slowest, 0.2, "ms",
                        "up to " + std::to_string(particles) + " particles"});
}

}  // namespace

void addCelebrationBenchmark(Figures& figures) {
    benchmark::RegisterBenchmark("CelebrationFrame", celebration, &figures)->UseManualTime()->Iterations(21);
}

}  // namespace plinkadoo
