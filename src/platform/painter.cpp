#include "platform/painter.h"

#include <algorithm>
#include <utility>

#include <malloc.h>

#include "platform/bitmaps.h"

namespace plinkadoo {
namespace {

constexpr Millis keepUnshown = 10s;

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

SDL_Rect toRect(Vec topLeft, Vec bottomRight) {
    const int x = rounded(topLeft.x);
    const int y = rounded(topLeft.y);
    return {x, y, rounded(bottomRight.x) - x, rounded(bottomRight.y) - y};
}

SDL_Color toColor(Color color, double alpha) {
    return {toByte(color.red), toByte(color.green), toByte(color.blue), toByte(alpha)};
}

/// How often to halve a bitmap so that the renderer has little left to shrink.
int halvingsFor(double texelsPerPixel) {
    constexpr double mostShrink = 1.6;
    constexpr int mostHalvings = 6;
    int halvings = 0;
    while (halvings < mostHalvings && texelsPerPixel >= mostShrink * (1 << halvings)) ++halvings;
    return halvings;
}

/// Bitmaps leave holes of megabytes in the heap, which glibc would keep for good.
void returnFreedMemory() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

}  // namespace

void Painter::forgetTextures() {
    textures_.clear();
    compositor_.forget();
}

SDL_Rect Painter::paint(const Engine& engine) {
    SDL_Rect screen{};
    SDL_GetRendererOutputSize(&renderer_, &screen.w, &screen.h);
    const Transform toPixels = engine.content.fitInto({1.0 * screen.w, 1.0 * screen.h});
    if (toPixels.scale.x != toPixels_.scale.x) forgetTextures();
    toPixels_ = toPixels;
    engine_ = &engine;

    const auto [x, y, width, height] = engine.content.drawable;
    const SDL_Rect drawable = toRect(toPixels_.apply({x, y}), toPixels_.apply({x + width, y + height}));
    if (SDL_IntersectRect(&screen, &drawable, &clip_)) engine.draw(*this);
    const SDL_Rect changed = compositor_.draw(std::exchange(stamps_, {}), screen, clip_);

    const auto unshown = [&](const auto& entry) { return engine.clock.now() - entry.second.lastShown > keepUnshown; };
    if (std::erase_if(textures_, unshown) > 0) returnFreedMemory();
    return changed;
}

void Painter::drawPicture(const Picture& picture, const Brush& brush, const Transform& at) {
    if (!isOnScreen(picture.size, at)) return;
    const double shown = toPixels_.scale.x * std::max(std::abs(at.scale.x), std::abs(at.scale.y));
    const Bounds region = brush.region.value_or(Bounds{});
    // Variants are powers of two apart, so the halvings of the sharpest tell apart those of any.
    const TextureKey key{picture.file, {1.0 * halvingsFor(4 / shown), region.x, region.y}};
    const Cached& image = cached(key, [&] { return loadPicture(picture.file, brush.region, shown); });
    // The software renderer cuts fractions of a pixel off, so it is given rounded places.
    copy(image, pixelRect(picture.size, at, compositor_.isSoftware()), brush, at);
}

void Painter::drawRect(Size size, const RectStyle& style, const Transform& at) {
    if (!isOnScreen(size, at)) return;
    const auto [fill, radius, strokeWidth, stroke] = style;
    if (radius == 0 && strokeWidth == 0 && at.rotation == 0) {
        stamps_.push_back({.place = pixelRect(size, at, true), .color = toColor(fill, at.alpha)});
        return;
    }
    const TextureKey key{"",
                         {size.width, size.height, radius, strokeWidth, fill.red, fill.green, fill.blue, stroke.red,
                          stroke.green, stroke.blue}};
    copyExact(cached(key, [&] { return rectBitmap(size, style, toPixels_.scale.x); }), white, at);
}

void Painter::drawText(const std::string& text, const TextStyle& style, const Transform& at) {
    const TextureKey key{text, {-1, style.font.size, style.font.bold ? 1.0 : 0.0, style.wrapWidth}};
    copyExact(cached(key, [&] { return font_.render(text, style, toPixels_.scale.x); }), style.color, at);
}

Surface Painter::loadPicture(const std::string& file, const std::optional<Bounds>& region,
                             double pixelsPerPlainPixel) const {
    const auto load = [&](const std::string& suffix, int density) {
        std::filesystem::path path = engine_->resources.path(file);
        path.replace_filename(path.stem().string() + suffix + path.extension().string());
        std::optional<SDL_Rect> part;
        if (region) {
            const Vec corner{region->x, region->y};
            part = toRect(corner * density, (corner + Vec{region->width, region->height}) * density);
        }
        return loadBitmap(path, part, halvingsFor(density / pixelsPerPlainPixel));
    };
    for (const PictureVariant& variant : engine_->content.variants) {
        if (toPixels_.scale.x < variant.fromScale) continue;
        if (Surface bitmap = load(variant.suffix, variant.density)) return bitmap;
    }
    return load("", 1);
}

template <class Make>
const Painter::Cached& Painter::cached(const TextureKey& key, const Make& make) {
    const auto [place, isNew] = textures_.try_emplace(key);
    Cached& entry = place->second;
    entry.lastShown = engine_->clock.now();
    // A bitmap that cannot be made stays in the cache as an empty entry, and is not tried again every frame.
    if (const Surface bitmap = isNew ? make() : nullptr) {
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetSurfaceBlendMode(bitmap.get(), &blend);
        entry.opaque = blend == SDL_BLENDMODE_NONE;
        entry.pixels = {1.0 * bitmap->w, 1.0 * bitmap->h};
        entry.texture.reset(SDL_CreateTextureFromSurface(&renderer_, bitmap.get()));
        if (entry.texture) SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    }
    return entry;
}

bool Painter::isOnScreen(Size size, const Transform& at) const {
    const SDL_Rect reach = Stamp{.place = pixelRect(size, at, false), .rotation = at.rotation}.reach();
    return SDL_HasIntersection(&reach, &clip_);
}

SDL_FRect Painter::pixelRect(Size size, const Transform& at, bool snap) const {
    const Vec extent = Vec{std::abs(size.width * at.scale.x), std::abs(size.height * at.scale.y)} * toPixels_.scale.x;
    const Vec corner = toPixels_.apply(at.origin) - extent * 0.5;
    const auto place = [snap](double value) { return static_cast<float>(snap ? std::floor(value + 0.5) : value); };
    return {place(corner.x), place(corner.y), place(extent.x), place(extent.y)};
}

void Painter::copyExact(const Cached& image, Color tint, const Transform& at) {
    const Size size{image.pixels.width / toPixels_.scale.x, image.pixels.height / toPixels_.scale.x};
    copy(image, pixelRect(size, at, true), {.tint = tint}, at);
}

void Painter::copy(const Cached& image, const SDL_FRect& to, const Brush& brush, const Transform& at) {
    SDL_Texture* texture = image.texture.get();
    if (!texture || to.w <= 0 || to.h <= 0) return;
    const bool covers = image.opaque && at.alpha >= 1 && at.rotation == 0;
    const SDL_BlendMode painted = covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    stamps_.push_back({
        .texture = texture,
        .place = to,
        .color = toColor(brush.tint, at.alpha),
        .blend = brush.blend == Blend::additive ? SDL_BLENDMODE_ADD : painted,
        .rotation = at.rotation,
        .flip = (at.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (at.scale.y < 0 ? SDL_FLIP_VERTICAL : 0),
    });
}

}  // namespace plinkadoo
