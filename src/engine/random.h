#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace plinkadoo {

/// Uniform draws that are the same for a seed on every standard library, which <random>'s distributions are not.
class Random {
public:
    explicit Random(std::uint64_t seed) : bits_(seed) {}

    /// From 0 up to, not including, 1.
    double fraction() { return static_cast<double>(bits_() >> 11) * 0x1p-53; }
    /// From `low` up to, not including, `high`.
    double between(double low, double high) { return low + fraction() * (high - low); }
    /// From `first` to `last`, both included.
    int whole(int first, int last) { return first + static_cast<int>(fraction() * (last - first + 1)); }
    bool oneIn(int chances) { return whole(1, chances) == chances; }

    template <class List>
    const auto& pick(const List& list) {
        return list[whole(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    std::mt19937_64 bits_;
};

}  // namespace plinkadoo
