#include <csignal>
#include <cstdio>
#include <ctime>
#include <optional>
#include <thread>

#include <benchmark/benchmark.h>

#include "figures.h"
#include "platform/desktop.h"
#include "platform/sdl.h"
#include "shell/config.h"
#include "simulator/temporary_folder.h"

namespace plinkadoo {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// One of the compared programs, on its first launch, watched from outside.
class Program {
public:
    explicit Program(const std::string& command) {
        const Handle<char, SDL_free> folder{SDL_GetBasePath()};
        const std::string line =
            "echo $$; XDG_DATA_HOME='" + documents_.path().string() + "' exec '" + folder.get() + "'" + command;
        output_.reset(::popen(line.c_str(), "r"));
        if (!output_ || std::fscanf(output_.get(), "%d", &process_) != 1) throw std::runtime_error("cannot " + line);
    }
    ~Program() { ::kill(process_, SIGTERM); }

    /// Returns the size of the last.
    SDL_Point awaitPictures(int count) {
        SDL_Point size{};
        for (; count > 0; --count) {
            if (std::fscanf(output_.get(), "%d %d", &size.x, &size.y) != 2) throw std::runtime_error("no picture came");
        }
        return size;
    }

    /// Of all its threads, over a stretch of the real clock: a still screen shows no pictures to count by.
    double shareOfACore(Seconds stretch) const {
        const double cpuBefore = cpuSeconds();
        const auto before = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(stretch);
        const double cpu = cpuSeconds() - cpuBefore;
        return cpu / Seconds{std::chrono::steady_clock::now() - before}.count();
    }

    double megabytes() const { return residentMegabytes(process_); }

private:
    double cpuSeconds() const {
        clockid_t clock{};
        timespec time{};
        ::clock_getcpuclockid(process_, &clock);
        ::clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
    }

    TemporaryFolder documents_;
    Handle<FILE, ::pclose> output_;
    pid_t process_ = 0;
};

const std::string app = "bench-app";

/// In a window of the size that the app opens here, with the variant of the backdrop that the app would pick.
std::string bareLoop(const std::string& backdrop) {
    const SDL_Point size = Program{app}.awaitPictures(1);
    const ContentConfig content = config();
    const auto variant = std::ranges::find_if(
        content.variants, [&](const PictureVariant& each) { return size.x >= each.fromScale * content.area.width; });
    const std::string file = backdrop + (variant == content.variants.end() ? "" : variant->suffix) + ".jpg";
    return "bench-bare-loop '" + (findResources(appName) / file).string() + "' " + std::to_string(size.x) + " " +
           std::to_string(size.y);
}

double timeToFirstPicture(const std::string& command) {
    std::optional<Program> program;
    return millisecondsFor([&] { program.emplace(command).awaitPictures(1); });
}

// The compared programs take turns, so that a change in the machine's load meets both.

void firstPicture(benchmark::State& state, Figures* figures) {
    const std::string bare = bareLoop("vertsplash");
    std::vector<double> appTimes, bareTimes;
    for ([[maybe_unused]] auto run : state) {
        bareTimes.push_back(timeToFirstPicture(bare));
        appTimes.push_back(timeToFirstPicture(app));
        state.SetIterationTime(appTimes.back() / 1000);
    }
    // The app was at 1.02 to 1.16 before it drew only what changed.
    figures->push_back({"Time to the first picture, over the bare loop", median(appTimes) / median(bareTimes), 1.1, "x",
                        versus(median(appTimes), median(bareTimes), "ms")});
}

/// A moment of the app to measure, and how long it lasts from the first picture of the moment.
struct Moment {
    std::string name;
    std::string command;
    /// Up to the first of the moment.
    int pictures;
    Seconds settles;
    Seconds lasts;
    /// Of the bare loop's share of a core. Where the bare loop takes a quarter of a core, the still screen may take
    /// 0.5 % and the title 3 %; the moments in a lesson no more than before the app drew only what changed, 2.4 and
    /// 4.5 times the bare loop.
    double atMost;
};

const Seconds measured = 5s;
const Moment moments[] = {
    // Past the splash and the crossfade; the bear waves all the time.
    {"the title", app, 1, 7s, measured, 0.12},
    {"the still recorder", "bench-scene recorder", 2, 2s, measured, 0.02},
    // The turtle crosses for 19 s, the fireworks burn for 6 s.
    {"an animal crossing a lesson", "bench-scene animal", 2, 0s, measured, 2.4},
    {"the fireworks of a lesson", "bench-scene fireworks", 2, 0s, measured, 4.4},
};

struct Usage {
    std::vector<double> cpu, memory;

    void measure(const std::string& command, int pictures, Seconds settles, Seconds lasts) {
        Program program{command};
        program.awaitPictures(pictures);
        std::this_thread::sleep_for(settles);
        cpu.push_back(program.shareOfACore(lasts));
        memory.push_back(program.megabytes());
    }
};

void cpuAt(benchmark::State& state, const Moment* moment, Figures* figures) {
    const std::string bare = bareLoop("phoneback7");
    Usage ofApp, ofBare;
    for ([[maybe_unused]] auto run : state) {
        ofBare.measure(bare, 1, 1s, moment->lasts);
        ofApp.measure(moment->command, moment->pictures, moment->settles, moment->lasts);
        state.SetIterationTime(moment->lasts.count());
        state.counters["percent_of_a_core"] = 100 * ofApp.cpu.back();
    }
    const double ofTheApp = median(ofApp.cpu), ofTheLoop = median(ofBare.cpu);
    figures->push_back({"CPU on " + moment->name + ", over the bare loop", ofTheApp / ofTheLoop, moment->atMost, "x",
                        decimal(100 * ofTheApp, 2) + " against " + decimal(100 * ofTheLoop, 2) + " % of a core"});
    if (moment->command != app) return;
    // 29.5 MB before the app drew only what changed.
    figures->push_back({"Memory on the title, above the bare loop", median(ofApp.memory) - median(ofBare.memory), 29,
                        "MB", versus(median(ofApp.memory), median(ofBare.memory), "MB")});
}

}  // namespace

void addWindowBenchmarks(Figures& figures) {
    benchmark::RegisterBenchmark("FirstPicture", firstPicture, &figures)->UseManualTime()->Iterations(15);
    for (const Moment& moment : moments) {
        benchmark::RegisterBenchmark(("Cpu/" + moment.command).c_str(), cpuAt, &moment, &figures)
            ->UseManualTime()
            ->Iterations(3);
    }
}

}  // namespace plinkadoo
