/*
 * Brings a kept texture up to date within the changed area, then copies it whole to the window.
 * The area is blackened and the stamps are drawn over it in their order, clipped to it. A stamp
 * that holds a layer first has its own stamps drawn into a separate texture, by the same method
 * one depth further down. Drawing goes to whichever target the renderer has at the time, so a step
 * that switches it must also switch it back.
 */
#include "platform/renderer_compositor.h"

#include "platform/region.h"

namespace plinkadoo {
namespace {

Texture screenTexture(SDL_Renderer& renderer, const SDL_Rect& screen) {
    return Texture{SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET, screen.w, screen.h)};
}

/// Puts down a layer drawn into a cleared texture, faded by the alpha.
void putDownLayer(SDL_Renderer& renderer, SDL_Texture& layer, Uint8 alpha, const SDL_Rect& area) {
    // Blending into the cleared layer has multiplied each colour by its alpha, so it is put down as it stands.
    // SDL's own software renderer knows no such blend, and fades what is see-through in a layer twice.
    static const SDL_BlendMode asItStands =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const bool multiplied = SDL_SetTextureBlendMode(&layer, asItStands) == 0;
    if (!multiplied) SDL_SetTextureBlendMode(&layer, SDL_BLENDMODE_BLEND);
    // As it stands the colour is added unscaled, so the fade must reach it too: at alpha 128 a
    // stored 200 becomes about 100. The usual blend multiplies by the faded alpha itself, and
    // fading the colour as well would leave an opaque pixel about 50.
    const Uint8 colour = multiplied ? alpha : 255;
    SDL_SetTextureColorMod(&layer, colour, colour, colour);
    SDL_SetTextureAlphaMod(&layer, alpha);
    SDL_RenderCopy(&renderer, &layer, &area, &area);
}

}  // namespace

RendererCompositor::RendererCompositor(SDL_Renderer& renderer) : renderer_(&renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SDL_Rect RendererCompositor::screen() const {
    SDL_Rect screen{};
    SDL_GetRendererOutputSize(renderer_, &screen.w, &screen.h);
    return screen;
}

std::vector<SDL_Rect> RendererCompositor::redraw(Region& area, bool afresh) {
    const SDL_Rect& screen = drawnScreen();
    if (afresh) kept_ = screenTexture(*renderer_, screen);
    // Without a kept texture this is null, which makes the window the target: the frame is then
    // drawn there directly, and the copy below is skipped.
    SDL_SetRenderTarget(renderer_, kept_.get());
    if (afresh) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    const SDL_Rect changed = area.extents();
    if (!SDL_RectEmpty(&changed)) redraw(changed);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (!afresh && SDL_RectEmpty(&changed)) return {};
    if (kept_) SDL_RenderCopy(renderer_, kept_.get(), nullptr, nullptr);
    return {afresh ? screen : changed};
}

void RendererCompositor::redraw(const SDL_Rect& area) {
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &area);
    for (const Stamp& stamp : stamps()) apply(stamp, area, 0);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void RendererCompositor::apply(const Stamp& stamp, const SDL_Rect& area, std::size_t depth) {
    const auto& [texture, pixels, place, color, opaque, rotation, flip, layer] = stamp;
    const SDL_Rect reach = stamp.reach();
    if (!SDL_HasIntersection(&reach, &area)) return;
    if (!texture && !layer.empty()) return applyLayer(stamp, area, depth);
    if (!texture) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &place);
        return;
    }
    // Blend and tint stay with a texture after it is drawn, so they are set anew for each stamp.
    SDL_SetTextureBlendMode(texture, stamp.coversBeneath() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(renderer_, texture, nullptr, &place, rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void RendererCompositor::applyLayer(const Stamp& stamp, const SDL_Rect& area, std::size_t depth) {
    SDL_Texture* const target = layerTexture(depth);
    if (!target) return;
    // A new target has no clip of its own.
    SDL_Texture* const outer = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, &area);
    // Blending a colour of alpha 0 would leave the old pixels as they were; without blending, the
    // fill overwrites them with clear ones. A fill keeps to the clip, whereas SDL_RenderClear
    // would wipe the whole texture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const Stamp& inner : stamp.layer) apply(inner, area, depth + 1);
    SDL_SetRenderTarget(renderer_, outer);
    SDL_RenderSetClipRect(renderer_, &area);
    putDownLayer(*renderer_, *target, stamp.color.a, area);
}

// Each depth has its own texture, because an inner layer is drawn while the outer one is still
// half done. A slot with no texture leaves the size at 0 x 0, which differs from the screen's, so
// one check covers the first use, a resized screen and another try after a failure.
SDL_Texture* RendererCompositor::layerTexture(std::size_t depth) {
    if (layers_.size() <= depth) layers_.resize(depth + 1);
    const SDL_Rect& screen = drawnScreen();
    int width = 0, height = 0;
    if (layers_[depth]) SDL_QueryTexture(layers_[depth].get(), nullptr, nullptr, &width, &height);
    if (width != screen.w || height != screen.h) layers_[depth] = screenTexture(*renderer_, screen);
    // Not a reference into the list, which a layer within grows.
    return layers_[depth].get();
}

}  // namespace plinkadoo
