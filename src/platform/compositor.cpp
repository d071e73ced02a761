#include "platform/compositor.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace plinkadoo {
namespace {

auto fields(const Stamp& stamp) {
    const auto& [texture, place, color, blend, rotation, flip, layer] = stamp;
    return std::tie(texture, place.x, place.y, place.w, place.h, color.r, color.g, color.b, color.a, blend, rotation,
                    flip, layer);
}

/// Takes in every pixel at which the two frames may differ.
SDL_Rect difference(const std::vector<Stamp>& before, const std::vector<Stamp>& now) {
    SDL_Rect area{};
    for (const auto& [one, other] : {std::tie(before, now), std::tie(now, before)}) {
        for (std::size_t i = 0; i < one.size(); ++i) {
            if (i < other.size() && one[i] == other[i]) continue;
            const SDL_Rect reach = one[i].reach();
            SDL_UnionRect(&area, &reach, &area);
        }
    }
    return area;
}

}  // namespace

SDL_Rect Stamp::reach() const {
    if (!texture && !layer.empty()) {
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
    return {whole(place.x + (place.w - width) / 2) - 1, whole(place.y + (place.h - height) / 2) - 1, whole(width) + 4,
            whole(height) + 4};
}

bool Stamp::operator==(const Stamp& other) const {
    return fields(*this) == fields(other);
}

Compositor::Compositor(SDL_Renderer& renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer_, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

void Compositor::draw(std::vector<Stamp> stamps, const SDL_Rect& screen, const SDL_Rect& clip) {
    const std::vector<Stamp> before = std::exchange(stamps_, std::move(stamps));
    const bool afresh = !kept_ || !SDL_RectEquals(&screen, &screen_);
    screen_ = screen;
    // SDL's software renderer shifts a scaled picture when it clips it, which would leave seams.
    if (afresh && !software_) {
        kept_.reset(
            SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET, screen.w, screen.h));
    }

    // Where no frame can be kept, this draws straight on the screen.
    SDL_SetRenderTarget(&renderer_, kept_.get());
    if (afresh) clear();
    const SDL_Rect changed = afresh ? screen : difference(before, stamps_);
    if (SDL_Rect area{}; SDL_IntersectRect(&changed, &clip, &area)) redraw(area);
    if (!kept_) return;

    SDL_SetRenderTarget(&renderer_, nullptr);
    SDL_RenderCopy(&renderer_, kept_.get(), nullptr, nullptr);
}

void Compositor::clear() {
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
}

void Compositor::redraw(const SDL_Rect& area) {
    SDL_RenderSetClipRect(&renderer_, &area);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(&renderer_, &area);
    for (const Stamp& stamp : stamps_) apply(stamp, area, 0);
    SDL_RenderSetClipRect(&renderer_, nullptr);
}

void Compositor::apply(const Stamp& stamp, const SDL_Rect& area, std::size_t depth) {
    const auto& [texture, place, color, blend, rotation, flip, layer] = stamp;
    if (const SDL_Rect reach = stamp.reach(); !SDL_HasIntersection(&reach, &area)) return;
    if (!texture && !layer.empty()) return applyLayer(stamp, area, depth);
    if (!texture) {
        SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(&renderer_, &place);
        return;
    }
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(&renderer_, texture, nullptr, &place, rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Compositor::applyLayer(const Stamp& stamp, const SDL_Rect& area, std::size_t depth) {
    if (layers_.size() <= depth) layers_.resize(depth + 1);
    Texture& target = layers_[depth];
    int width = 0, height = 0;
    if (target) SDL_QueryTexture(target.get(), nullptr, nullptr, &width, &height);
    if (width != screen_.w || height != screen_.h) {
        target.reset(
            SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET, screen_.w, screen_.h));
        if (!target) return;
        SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_BLEND);
    }

    SDL_Texture* const outer = SDL_GetRenderTarget(&renderer_);
    SDL_SetRenderTarget(&renderer_, target.get());
    SDL_RenderSetClipRect(&renderer_, &area);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(&renderer_, &area);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    for (const Stamp& inner : stamp.layer) apply(inner, area, depth + 1);

    SDL_SetRenderTarget(&renderer_, outer);
    SDL_RenderSetClipRect(&renderer_, &area);
    SDL_SetTextureAlphaMod(target.get(), stamp.color.a);
    SDL_RenderCopy(&renderer_, target.get(), &area, &area);
}

}  // namespace plinkadoo
