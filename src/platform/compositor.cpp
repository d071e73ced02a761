#include "platform/compositor.h"

#include <cmath>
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

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    SDL_Rect both{};
    return SDL_IntersectRect(&outer, &inner, &both) && SDL_RectEquals(&both, &inner);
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

void Compositor::forget() {
    afresh_ = true;
    scaled_.clear();
}

SDL_Rect Compositor::draw(std::vector<Stamp> stamps, const SDL_Rect& screen, const SDL_Rect& clip) {
    const std::vector<Stamp> before = std::exchange(stamps_, std::move(stamps));
    // The screen behind a graphics card keeps nothing from one picture to the next, so a texture keeps the frame.
    const bool afresh = std::exchange(afresh_, false) || !SDL_RectEquals(&screen, &screen_) || (!software_ && !kept_);
    screen_ = screen;
    if (afresh && !software_) {
        kept_.reset(
            SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET, screen.w, screen.h));
    }

    // A software renderer draws straight on its bitmap, which keeps the last frame by itself.
    SDL_SetRenderTarget(&renderer_, kept_.get());
    if (afresh) clear();
    SDL_Rect area{};
    const SDL_Rect changed = afresh ? screen : difference(before, stamps_);
    if (SDL_IntersectRect(&changed, &clip, &area)) redraw(area);
    if (afresh) area = screen;
    SDL_SetRenderTarget(&renderer_, nullptr);
    if (kept_ && !SDL_RectEmpty(&area)) SDL_RenderCopy(&renderer_, kept_.get(), nullptr, nullptr);
    return area;
}

void Compositor::clear() {
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
}

void Compositor::redraw(const SDL_Rect& area) {
    SDL_RenderSetClipRect(&renderer_, &area);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(&renderer_, &area);
    // Copies that this redraw does not need go.
    ScaledCopies earlier = std::exchange(scaled_, {});
    for (const Stamp& stamp : stamps_) apply(stamp, area, earlier, 0);
    SDL_RenderSetClipRect(&renderer_, nullptr);
}

void Compositor::apply(const Stamp& stamp, const SDL_Rect& area, ScaledCopies& earlier, std::size_t depth) {
    const auto& [texture, place, color, blend, rotation, flip, layer] = stamp;
    const SDL_Rect reach = stamp.reach();
    if (!SDL_HasIntersection(&reach, &area)) return;
    if (!texture && !layer.empty()) return applyLayer(stamp, area, earlier, depth);
    if (!texture) {
        SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(&renderer_, &place);
        return;
    }
    // A turned or mirrored picture the renderer scales whole by itself before it cuts it.
    const bool cut = software_ && rotation == 0 && flip == SDL_FLIP_NONE && !contains(area, reach);
    SDL_Texture* shown = cut ? scaledOnce(stamp, area, earlier) : texture;
    SDL_SetTextureBlendMode(shown, blend);
    SDL_SetTextureColorMod(shown, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(shown, color.a);
    SDL_RenderCopyExF(&renderer_, shown, nullptr, &place, rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Compositor::applyLayer(const Stamp& stamp, const SDL_Rect& area, ScaledCopies& earlier, std::size_t depth) {
    if (layers_.size() <= depth) layers_.resize(depth + 1);
    int width = 0, height = 0;
    if (layers_[depth]) SDL_QueryTexture(layers_[depth].get(), nullptr, nullptr, &width, &height);
    if (width != screen_.w || height != screen_.h) {
        layers_[depth].reset(
            SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET, screen_.w, screen_.h));
        if (!layers_[depth]) return;
        SDL_SetTextureBlendMode(layers_[depth].get(), SDL_BLENDMODE_BLEND);
    }
    // Not a reference into the list, which a layer within grows.
    SDL_Texture* const target = layers_[depth].get();

    // A new target has no clip of its own.
    SDL_Texture* const outer = SDL_GetRenderTarget(&renderer_);
    SDL_SetRenderTarget(&renderer_, target);
    SDL_RenderSetClipRect(&renderer_, &area);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(&renderer_, &area);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    for (const Stamp& inner : stamp.layer) apply(inner, area, earlier, depth + 1);

    SDL_SetRenderTarget(&renderer_, outer);
    SDL_RenderSetClipRect(&renderer_, &area);
    SDL_SetTextureAlphaMod(target, stamp.color.a);
    SDL_RenderCopy(&renderer_, target, &area, &area);
}

SDL_Texture* Compositor::scaledOnce(const Stamp& stamp, const SDL_Rect& area, ScaledCopies& earlier) {
    int width = 0, height = 0;
    SDL_QueryTexture(stamp.texture, nullptr, nullptr, &width, &height);
    const int drawnWidth = static_cast<int>(stamp.place.w), drawnHeight = static_cast<int>(stamp.place.h);
    if (width == drawnWidth && height == drawnHeight) return stamp.texture;

    const std::tuple key{stamp.texture, drawnWidth, drawnHeight};
    if (const auto found = earlier.find(key); found != earlier.end()) scaled_.insert(earlier.extract(found));
    Texture& copy = scaled_[key];
    if (copy) return copy.get();
    copy.reset(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, drawnWidth, drawnHeight));
    if (!copy) return stamp.texture;
    // It may be drawn from within a layer, whose target it goes back to, with the clip.
    SDL_Texture* const outer = SDL_GetRenderTarget(&renderer_);
    SDL_SetRenderTarget(&renderer_, copy.get());
    SDL_SetTextureBlendMode(stamp.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(stamp.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(stamp.texture, 255);
    SDL_RenderCopy(&renderer_, stamp.texture, nullptr, nullptr);
    SDL_SetRenderTarget(&renderer_, outer);
    SDL_RenderSetClipRect(&renderer_, &area);
    return copy.get();
}

}  // namespace plinkadoo
