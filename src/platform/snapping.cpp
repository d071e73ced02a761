/*
 * Compares each picture with those of its size in the last frame, and refuses to snap it if some
 * stood less than a pixel away both ways but none stood still.
 */
#include "platform/snapping.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace plinkadoo {

void Snapping::nextFrame() {
    // Swapped, so that the frames of a still screen ask no memory.
    std::swap(before_, now_);
    now_.clear();
    std::ranges::sort(before_);
}

bool Snapping::snaps(const SDL_FRect& exact) {
    const auto [x, y, width, height] = exact;
    now_.push_back({width, height, x, y});
    constexpr float still = 1.0F / 64;
    bool drifts = false;
    // The search starts just past x - 1: a picture at 10.3 drifts if it stood at 10.0, while one
    // at 9.0 is passed over.
    const Place leftmost{width, height, x - 1, std::numeric_limits<float>::infinity()};
    for (auto before = std::ranges::upper_bound(before_, leftmost);
         before != before_.end() && (*before)[0] == width && (*before)[1] == height && (*before)[2] < x + 1; ++before) {
        const float across = std::abs((*before)[2] - x), down = std::abs((*before)[3] - y);
        if (across < still && down < still) return true;
        drifts = drifts || down < 1;
    }
    return !drifts;
}

}  // namespace plinkadoo
