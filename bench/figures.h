#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace plinkadoo {

/// A measurement and its target.
struct Figure {
    std::string name;
    double value = 0;
    double atMost = 0;
    std::string unit;
    /// What the value was worked out from.
    std::string detail;
};

using Figures = std::vector<Figure>;

// Each registers its benchmarks, which add to the figures as they run.
void addCelebrationBenchmark(Figures& figures);
void addSceneBenchmarks(Figures& figures);
void addWindowBenchmarks(Figures& figures);

double millisecondsFor(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

inline double residentMegabytes(pid_t process) {
    double total = 0, resident = 0;
    std::ifstream{"/proc/" + std::to_string(process) + "/statm"} >> total >> resident;
    return resident * ::getpagesize() / 1e6;
}

inline std::string versus(double one, double other, const std::string& unit) {
    const auto rounded = [](double value) { return std::to_string(std::lround(value)); };
    return rounded(one) + " against " + rounded(other) + " " + unit;
}

}  // namespace plinkadoo
