/*
 * Gives pixman's regions an owner and hands their boxes on as SDL rectangles. pixman marks a box
 * by two corners, the second just outside it, whereas SDL takes a corner and a size, so the
 * conversions subtract. The region itself stays open to direct calls to pixman.
 */
#pragma once

#include <span>
#include <vector>

#include <pixman.h>

#include "platform/sdl.h"

namespace plinkadoo {

// Borrowed from the region: adding to it, cutting it or ending it may leave the span pointing at
// freed boxes.
inline std::span<const pixman_box32_t> boxesOf(const pixman_region32_t& region) {
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&region, &count);
    return {boxes, static_cast<std::size_t>(count)};
}

inline SDL_Rect extentsOf(const pixman_region32_t& region) {
    const pixman_box32_t& box = *pixman_region32_extents(&region);
    return {box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1};
}

/// A set of rectangles, which pixman keeps in bands without overlaps.
struct Region {
    Region() { pixman_region32_init(&region); }
    explicit Region(const SDL_Rect& rect) { pixman_region32_init_rect(&region, rect.x, rect.y, rect.w, rect.h); }
    /// Of boxes that may overlap.
    explicit Region(std::span<const pixman_box32_t> boxes) {
        pixman_region32_init_rects(&region, boxes.data(), static_cast<int>(boxes.size()));
    }
    // A copy would share the boxes by pointer, and both would free them.
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;
    ~Region() { pixman_region32_fini(&region); }

    void add(const SDL_Rect& rect) { pixman_region32_union_rect(&region, &region, rect.x, rect.y, rect.w, rect.h); }
    void cut(const SDL_Rect& rect) { pixman_region32_intersect_rect(&region, &region, rect.x, rect.y, rect.w, rect.h); }
    std::vector<SDL_Rect> rects() const {
        std::vector<SDL_Rect> all;
        for (const pixman_box32_t& box : boxesOf(region))
            all.push_back({box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1});
        return all;
    }
    /// In pixels.
    double area() const {
        // Summed as doubles, since the product of two long sides could overflow an int.
        double sum = 0;
        for (const pixman_box32_t& box : boxesOf(region))
            sum += static_cast<double>(box.x2 - box.x1) * (box.y2 - box.y1);
        return sum;
    }
    SDL_Rect extents() const { return extentsOf(region); }

    pixman_region32_t region;
};

}  // namespace plinkadoo
