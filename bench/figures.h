#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "report.h"

namespace plinkadoo {

/// A measurement and its target.
struct Figure {
    std::string name;
    double value = 0;
    double target = 0;
    std::string unit;
    /// What the value was worked out from.
    std::string detail;
    /// Or at most.
    bool atLeast = false;

    bool met() const { return atLeast ? value >= target : value <= target; }
};

using Figures = std::vector<Figure>;
using Seconds = std::chrono::duration<double>;

// Each registers its benchmarks, which add to the figures as they run.
void addCelebrationBenchmark(Figures& figures);
void addSceneBenchmarks(Figures& figures);
void addWindowBenchmarks(Figures& figures);

double millisecondsFor(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Of this thread alone, or of all the process's threads, so that the time a busy machine gives to others does not
/// count. A graphics driver may draw on threads of its own.
double cpuMillisecondsFor(const auto& work, clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
    const auto now = [clock] {
        timespec time{};
        ::clock_gettime(clock, &time);
        return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
    };
    const double start = now();
    work();
    return now() - start;
}

inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

inline std::string decimal(double value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

/// Work of a fixed size, timed beside each measurement. A busy machine slows both alike, so that the measurement can be
/// given as it would be on an idle one, where targets in milliseconds hold.
class Yardstick {
public:
    /// On the machine that the targets were set on, with little else running.
    static constexpr double idleMilliseconds = 1.15;

    void measure() { times_.push_back(cpuMillisecondsFor(work)); }
    double slowdown() const { return median(times_) / idleMilliseconds; }
    std::string detail() const {
        return "the yardstick " + decimal(median(times_), 2) + " against " + decimal(idleMilliseconds, 2) + " ms";
    }

private:
    /// Sorts and sums, as the app's own work does: a little arithmetic on memory that fits in the caches.
    static void work() {
        std::vector<double> numbers(1 << 14);
        std::uint32_t state = 1;
        for (double& number : numbers) number = (state = state * 1664525 + 1013904223) >> 8;
        std::ranges::sort(numbers);
        volatile double sum = 0;
        for (const double number : numbers) sum = sum + std::sqrt(number);
    }

    std::vector<double> times_;
};

/// Replaces the figure of that name if this one is worse.
inline void keepSlowest(Figures& figures, const Figure& figure) {
    const auto kept = std::ranges::find(figures, figure.name, &Figure::name);
    if (kept == figures.end()) return figures.push_back(figure);
    if (figure.value > kept->value) *kept = figure;
}

/// Tells what is being measured, as it begins.
inline void say(const std::string& what) {
    std::fprintf(stderr, "measuring %s\n", what.c_str());
    std::fflush(stderr);
}

inline std::string versus(double one, double other, const std::string& unit) {
    const auto rounded = [](double value) { return std::to_string(std::lround(value)); };
    return rounded(one) + " against " + rounded(other) + " " + unit;
}

}  // namespace plinkadoo
