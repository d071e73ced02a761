#include <csignal>
#include <cstdio>
#include <ctime>
#include <optional>

#include <benchmark/benchmark.h>

#include "figures.h"
#include "platform/desktop.h"
#include "platform/sdl.h"
#include "shell/config.h"
#include "simulator/temporary_folder.h"

namespace plinkadoo {
namespace {

/// Past the splash and the crossfade.
constexpr int picturesUntilTitle = 200;
constexpr int picturesMeasured = 150;

/// One of the two compared programs, on its first launch, watched from outside.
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

    /// Of all its threads, for each picture, so that dropping pictures saves nothing.
    double cpuMicroseconds() {
        const double before = cpuSoFar();
        awaitPictures(picturesMeasured);
        return (cpuSoFar() - before) / picturesMeasured;
    }

    double megabytes() const { return residentMegabytes(process_); }

private:
    double cpuSoFar() const {
        clockid_t clock{};
        timespec time{};
        ::clock_getcpuclockid(process_, &clock);
        ::clock_gettime(clock, &time);
        return 1e6 * static_cast<double>(time.tv_sec) + 1e-3 * static_cast<double>(time.tv_nsec);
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

// The two programs take turns, so that a change in the machine's load meets both.

void firstPicture(benchmark::State& state, Figures* figures) {
    const std::string bare = bareLoop("vertsplash");
    std::vector<double> appTimes, bareTimes;
    for ([[maybe_unused]] auto run : state) {
        bareTimes.push_back(timeToFirstPicture(bare));
        appTimes.push_back(timeToFirstPicture(app));
        state.SetIterationTime(appTimes.back() / 1000);
    }
    figures->push_back({"Time to the first picture, over the bare loop", median(appTimes) / median(bareTimes), 1.5, "x",
                        versus(median(appTimes), median(bareTimes), "ms")});
}

struct Usage {
    std::vector<double> cpu, memory;

    void measure(const std::string& command, int picturesBefore) {
        Program program{command};
        program.awaitPictures(picturesBefore);
        cpu.push_back(program.cpuMicroseconds());
        memory.push_back(program.megabytes());
    }
};

void titleFrame(benchmark::State& state, Figures* figures) {
    const std::string bare = bareLoop("phoneback7");
    Usage ofApp, ofBare;
    for ([[maybe_unused]] auto run : state) {
        ofBare.measure(bare, 30);
        ofApp.measure(app, picturesUntilTitle);
        state.SetIterationTime(ofApp.cpu.back() / 1e6);
    }
    figures->push_back({"CPU on the title, over the bare loop", median(ofApp.cpu) / median(ofBare.cpu), 1.5, "x",
                        versus(median(ofApp.cpu), median(ofBare.cpu), "us a frame")});
    figures->push_back({"Memory on the title, above the bare loop", median(ofApp.memory) - median(ofBare.memory), 40,
                        "MB", versus(median(ofApp.memory), median(ofBare.memory), "MB")});
}

}  // namespace

void addWindowBenchmarks(Figures& figures) {
    benchmark::RegisterBenchmark("FirstPicture", firstPicture, &figures)->UseManualTime()->Iterations(15);
    benchmark::RegisterBenchmark("TitleFrame", titleFrame, &figures)->UseManualTime()->Iterations(3);
}

}  // namespace plinkadoo
