#include "platform/compositor.h"

#include <cmath>
#include <tuple>
#include <utility>

#include "platform/particle_shortcuts.h"
#include "platform/region.h"

namespace plinkadoo {
namespace {

auto fields(const Stamp& stamp) {
    const auto& [texture, pixels, place, color, opaque, rotation, flip, layer] = stamp;
    return std::tie(texture, pixels, place.x, place.y, place.w, place.h, color.r, color.g, color.b, color.a, opaque,
                    rotation, flip, layer);
}

}  // namespace

SDL_Rect Stamp::reach() const {
    if (!texture && !pixels && !layer.empty()) {
        SDL_Rect area{};
        for (const Stamp& stamp : layer) {
            const SDL_Rect inner = stamp.reach();
            SDL_UnionRect(&area, &inner, &area);
        }
        return area;
    }
    const float diagonal = std::hypot(place.w, place.h);
    const float width = rotation == 0 ? place.w : diagonal;
    const float height = rotation == 0 ? place.h : diagonal;
    const auto whole = [](float value) { return static_cast<int>(std::floor(value)); };
    SDL_Rect reach{whole(place.x + (place.w - width) / 2) - 1, whole(place.y + (place.h - height) / 2) - 1,
                   whole(width) + 4, whole(height) + 4};
    if (pixels && rotation != 0 && turnsOnce(*this)) {
        // Its turned copy keeps a clear pixel around what it turned, which the filter reaches into, and which is
        // magnified as the picture is.
        const SDL_Point size = turnedSize(pixman_image_get_width(pixels), pixman_image_get_height(pixels), rotation);
        const auto [x, y, scaleX, scaleY] = uprightPlace(*this, size);
        const SDL_Rect copy{whole(x) - 1, whole(y) - 1, whole(size.x * scaleX) + 3, whole(size.y * scaleY) + 3};
        SDL_UnionRect(&reach, &copy, &reach);
    }
    return reach;
}

bool Stamp::operator==(const Stamp& other) const {
    return fields(*this) == fields(other);
}

void addDifference(const std::vector<Stamp>& before, const std::vector<Stamp>& now, Region& area) {
    for (const auto& [one, other] : {std::tie(before, now), std::tie(now, before)}) {
        for (std::size_t i = 0; i < one.size(); ++i) {
            if (i < other.size() && one[i] == other[i]) continue;
            area.add(one[i].reach());
        }
    }
}

std::vector<SDL_Rect> Compositor::draw(std::vector<Stamp> stamps, const SDL_Rect& clip) {
    const std::vector<Stamp> before = std::exchange(stamps_, std::move(stamps));
    const SDL_Rect screen = this->screen();
    const bool afresh = std::exchange(afresh_, false) || !SDL_RectEquals(&screen, &screen_) || !holdsLastFrame();
    screen_ = screen;
    Region area{clip};
    if (!afresh) {
        Region changed;
        addDifference(before, stamps_, changed);
        pixman_region32_intersect(&area.region, &area.region, &changed.region);
    }
    return redraw(area, afresh);
}

}  // namespace plinkadoo
