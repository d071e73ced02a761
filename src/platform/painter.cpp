#include "platform/painter.h"

#include <algorithm>
#include <span>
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

/// Additive light: over black it is the sum, but each light hides what lies beneath by its brightest part, so that
/// where many overlap they tend to their own colours and not to white. The software renderer blends so too.
SDL_Color asLight(Color tint, double alpha) {
    const double brightest = std::max({tint.red, tint.green, tint.blue});
    if (brightest <= 0) return {};
    return toColor({tint.red / brightest, tint.green / brightest, tint.blue / brightest}, alpha * brightest);
}

/// How often to halve a bitmap so that the renderer has little left to shrink, and still a texel for every pixel.
int halvingsFor(double texelsPerPixel) {
    constexpr double mostShrink = 2;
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

/// Goes through what a display tree draws, and readies it without drawing it.
class Painter::Readier : public Canvas {
public:
    explicit Readier(Painter& painter) : painter_(painter) {}

    bool ready = true;

    void drawPicture(const Picture& picture, const Brush& brush, const Transform& at) override {
        if (!painter_.prepare(picture, brush, at)) ready = false;
    }
    void drawRect(Size size, const RectStyle& style, const Transform& at) override {
        painter_.drawRect(size, style, at);
    }
    void drawText(const std::string& text, const TextStyle& style, const Transform& at) override {
        painter_.drawText(text, style, at);
    }
    void drawLayer(double /*alpha*/, const std::function<void()>& content) override { content(); }

private:
    Painter& painter_;
};

/// Marks as shown the textures of all that the tree holds, faded out or not, so that what fades out for a while and
/// comes back is not loaded again. It loads nothing.
class Painter::Keeper : public Canvas {
public:
    explicit Keeper(Painter& painter) : painter_(painter) {}

    bool drawsFadedOut() const override { return true; }
    void drawPicture(const Picture& picture, const Brush& brush, const Transform& at) override {
        if (const auto key = painter_.knownKey(picture, brush, painter_.choose(at))) keep(*key);
    }
    void drawRect(Size size, const RectStyle& style, const Transform& /*at*/) override { keep(rectKey(size, style)); }
    void drawText(const std::string& text, const TextStyle& style, const Transform& /*at*/) override {
        keep(textKey(text, style));
    }
    void drawLayer(double /*alpha*/, const std::function<void()>& content) override { content(); }

private:
    void keep(const TextureKey& key) {
        if (const auto kept = painter_.textures_.find(key); kept != painter_.textures_.end()) {
            kept->second.lastShown = painter_.engine_->clock.now();
        }
    }

    Painter& painter_;
};

void Painter::forgetTextures() {
    textures_.clear();
    compositor_->forget();
}

std::vector<SDL_Rect> Painter::paint(const Engine& engine) {
    const SDL_Rect screen = compositor_->screen();
    const Transform toPixels = engine.content.fitInto({1.0 * screen.w, 1.0 * screen.h});
    if (toPixels.scale.x != toPixels_.scale.x) forgetTextures();
    toPixels_ = toPixels;
    engine_ = &engine;
    snapping_.nextFrame();

    const auto [x, y, width, height] = engine.content.drawable;
    const SDL_Rect drawable = toRect(toPixels_.apply({x, y}), toPixels_.apply({x + width, y + height}));
    if (SDL_IntersectRect(&screen, &drawable, &clip_)) engine.draw(*this);
    std::vector<SDL_Rect> changed = compositor_->draw(std::exchange(stamps_, {}), clip_);

    // Once a second at most, since what the tree holds is found by walking all of it.
    const auto unshown = [&](const auto& entry) { return engine.clock.now() - entry.second.lastShown > keepUnshown; };
    if (engine.clock.now() >= nextLetGo_ && std::ranges::any_of(textures_, unshown)) {
        nextLetGo_ = engine.clock.now() + std::chrono::ceil<Frames>(1s);
        Keeper keeper{*this};
        engine.draw(keeper);
        if (std::erase_if(textures_, unshown) > 0) returnFreedMemory();
    }
    return changed;
}

void Painter::drawPicture(const Picture& picture, const Brush& brush, const Transform& at) {
    if (!isOnScreen(picture.size, at)) return;
    const Choice chosen = choose(at);
    const std::size_t choice = chosen.variant;
    // A picture asked of the background is taken from it, or decoded here if the background is not done with it.
    if (!preparing_.empty()) {
        const TextureKey load = pictureKey(picture, brush, choice, -1);
        if (preparing_.contains(load)) adopt(load, background_.finish(load).value_or(Prepared{}));
    }

    // How many pixels a variant has to the unit is learnt from its first load, which then makes the texture.
    double& density = densities(picture.file)[choice];
    Prepared first;
    const auto load = [&] {
        return decode(engine_->resources.path(picture.file), picture.size.width, brush.region, chosen.variants,
                      chosen.shown, false);
    };
    if (density == 0) {
        first = load();
        density = first.density;
    }
    const Cached& image = cached(pictureKey(picture, brush, choice, halvingsFor(density / chosen.shown)), [&] {
        if (!first.bitmap) first = load();
        return std::move(first.bitmap);
    });
    copy(image, pixelRect(picture.size, at, snaps(picture.size, at)), brush, at);
}

void Painter::drawRect(Size size, const RectStyle& style, const Transform& at) {
    if (!isOnScreen(size, at)) return;
    const auto [fill, radius, strokeWidth, stroke] = style;
    if (radius == 0 && strokeWidth == 0 && at.rotation == 0) {
        stamps_.push_back({.place = pixelRect(size, at, true), .color = toColor(fill, at.alpha)});
        return;
    }
    copyExact(cached(rectKey(size, style), [&] { return rectBitmap(size, style, toPixels_.scale.x); }), white, at);
}

void Painter::drawText(const std::string& text, const TextStyle& style, const Transform& at) {
    copyExact(cached(textKey(text, style), [&] { return font_.render(text, style, toPixels_.scale.x); }), style.color,
              at);
}

void Painter::drawLayer(double alpha, const std::function<void()>& content) {
    std::vector<Stamp> outer = std::exchange(stamps_, {});
    content();
    std::vector<Stamp> layer = std::exchange(stamps_, std::move(outer));
    // One stamp fades alike alone.
    if (layer.size() == 1 && layer.front().layer.empty()) {
        layer.front().color.a = toByte(alpha * layer.front().color.a / 255);
        stamps_.push_back(std::move(layer.front()));
    } else if (!layer.empty()) {
        stamps_.push_back({.color = toColor(white, alpha), .layer = std::move(layer)});
    }
}

Painter::LoadedPicture Painter::loadPicture(const std::filesystem::path& path, double width,
                                            const std::optional<Bounds>& region,
                                            std::span<const PictureVariant> variants) {
    const auto load = [&](const std::string& suffix) -> LoadedPicture {
        std::filesystem::path file = path;
        file.replace_filename(path.stem().string() + suffix + path.extension().string());
        Surface bitmap = loadBitmap(file, region);
        // A variant may hold more pixels than its name says.
        const double density = bitmap && width > 0 ? bitmap->w / width : 1;
        return {std::move(bitmap), density};
    };
    for (const PictureVariant& variant : variants) {
        if (LoadedPicture loaded = load(variant.suffix); loaded.bitmap) return loaded;
    }
    return load("");
}

Painter::Prepared Painter::decode(const std::filesystem::path& path, double width, const std::optional<Bounds>& region,
                                  std::span<const PictureVariant> variants, double shown, bool software) {
    LoadedPicture loaded = loadPicture(path, width, region, variants);
    Prepared prepared{.density = loaded.density, .halvings = halvingsFor(loaded.density / shown)};
    prepared.bitmap = shrunk(std::move(loaded.bitmap), prepared.halvings);
    if (software && prepared.bitmap) prepared.pixels = toPixels(*prepared.bitmap, isOpaque(*prepared.bitmap));
    return prepared;
}

Painter::Choice Painter::choose(const Transform& at) const {
    const double shown = toPixels_.scale.x * std::max(std::abs(at.scale.x), std::abs(at.scale.y));
    const std::span<const PictureVariant> variants = engine_->content.variants;
    const auto sharpest =
        std::ranges::find_if(variants, [&](const auto& variant) { return shown >= variant.fromScale; });
    const auto choice = static_cast<std::size_t>(sharpest - variants.begin());
    return {variants.subspan(choice), choice, shown};
}

Painter::TextureKey Painter::pictureKey(const Picture& picture, const Brush& brush, std::size_t variant, int halvings) {
    const Bounds region = brush.region.value_or(Bounds{});
    return {picture.file, {1.0 * variant, 1.0 * halvings, region.x, region.y, region.width, region.height}};
}

Painter::TextureKey Painter::rectKey(Size size, const RectStyle& style) {
    const auto [fill, radius, strokeWidth, stroke] = style;
    return {"",
            {size.width, size.height, radius, strokeWidth, fill.red, fill.green, fill.blue, stroke.red, stroke.green,
             stroke.blue}};
}

Painter::TextureKey Painter::textKey(const std::string& text, const TextStyle& style) {
    return {text, {-1, style.font.size, style.font.bold ? 1.0 : 0.0, style.wrapWidth}};
}

std::optional<Painter::TextureKey> Painter::knownKey(const Picture& picture, const Brush& brush, const Choice& chosen) {
    const double density = densities(picture.file)[chosen.variant];
    if (density == 0) return std::nullopt;
    return pictureKey(picture, brush, chosen.variant, halvingsFor(density / chosen.shown));
}

std::vector<double>& Painter::densities(const std::string& file) {
    std::vector<double>& densities = densities_[file];
    densities.resize(engine_->content.variants.size() + 1);
    return densities;
}

bool Painter::ready(const Group& content) {
    if (!engine_) return true;
    for (auto& [load, prepared] : background_.takeDone()) adopt(load, std::move(prepared));
    // Whatever its own alpha, as it will show.
    Transform at = content.drawnTransform();
    at.alpha = 1;
    Readier readier{*this};
    std::vector<Stamp> drawing = std::exchange(stamps_, {});
    for (const auto& child : content.children()) child->draw(readier, at);
    stamps_ = std::move(drawing);
    return readier.ready;
}

bool Painter::prepare(const Picture& picture, const Brush& brush, const Transform& at) {
    if (!isOnScreen(picture.size, at)) return true;
    const Choice chosen = choose(at);
    if (const auto key = knownKey(picture, brush, chosen); key && textures_.contains(*key)) return true;
    const TextureKey load = pictureKey(picture, brush, chosen.variant, -1);
    if (preparing_.insert(load).second) {
        background_.ask(
            load,
            [path = engine_->resources.path(picture.file), width = picture.size.width, region = brush.region,
             variants = std::vector(chosen.variants.begin(), chosen.variants.end()), shown = chosen.shown,
             software = compositor_->isSoftware()] { return decode(path, width, region, variants, shown, software); });
    }
    return false;
}

void Painter::adopt(const TextureKey& load, Prepared prepared) {
    preparing_.erase(load);
    if (prepared.density == 0) return;
    densities(load.first)[static_cast<std::size_t>(load.second[0])] = prepared.density;
    TextureKey key = load;
    key.second[1] = prepared.halvings;
    const auto [place, isNew] = textures_.try_emplace(key);
    place->second.lastShown = engine_->clock.now();
    // One that cannot be loaded stays empty, as it would if it were loaded at once.
    if (isNew && prepared.bitmap) fill(place->second, *prepared.bitmap, std::move(prepared.pixels));
}

template <class Make>
const Painter::Cached& Painter::cached(const TextureKey& key, const Make& make) {
    const auto [place, isNew] = textures_.try_emplace(key);
    Cached& entry = place->second;
    entry.lastShown = engine_->clock.now();
    // A bitmap that cannot be made stays in the cache as an empty entry, and is not tried again every frame.
    if (const Surface bitmap = isNew ? make() : nullptr) fill(entry, *bitmap, nullptr);
    return entry;
}

void Painter::fill(Cached& entry, SDL_Surface& bitmap, Pixels pixels) {
    entry.opaque = isOpaque(bitmap);
    entry.size = {1.0 * bitmap.w, 1.0 * bitmap.h};
    if (SDL_Renderer* renderer = compositor_->renderer()) {
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer, &bitmap));
        if (entry.texture) SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    } else {
        entry.pixels = pixels ? std::move(pixels) : toPixels(bitmap, entry.opaque);
    }
}

bool Painter::isOnScreen(Size size, const Transform& at) const {
    const SDL_Rect reach = Stamp{.place = pixelRect(size, at, false), .rotation = at.rotation}.reach();
    return SDL_HasIntersection(&reach, &clip_);
}

bool Painter::snaps(Size size, const Transform& at) {
    // The CPU cuts fractions of a pixel off.
    return compositor_->isSoftware() || snapping_.snaps(pixelRect(size, at, false));
}

SDL_FRect Painter::pixelRect(Size size, const Transform& at, bool snap) const {
    const Vec extent = Vec{std::abs(size.width * at.scale.x), std::abs(size.height * at.scale.y)} * toPixels_.scale.x;
    const Vec centre = toPixels_.apply(at.origin);
    const auto place = [snap](double value) { return snap ? std::floor(value + 0.5) : value; };
    // Turned a quarter, the width shows across, and the box as it shows is the one put on whole pixels: turned about
    // its centre, the upright box would land half a pixel off where its sides differ by an odd number of pixels.
    if (snap && std::fmod(std::abs(at.rotation), 180) == 90) {
        const Vec shown{place(extent.y), place(extent.x)};
        const Vec middle = Vec{place(centre.x - extent.y / 2), place(centre.y - extent.x / 2)} + shown * 0.5;
        const auto f = [](double value) { return static_cast<float>(value); };
        return {f(middle.x - shown.y / 2), f(middle.y - shown.x / 2), f(shown.y), f(shown.x)};
    }
    const Vec corner = centre - extent * 0.5;
    const auto f = [&](double value) { return static_cast<float>(place(value)); };
    return {f(corner.x), f(corner.y), f(extent.x), f(extent.y)};
}

void Painter::copyExact(const Cached& image, Color tint, const Transform& at) {
    const Size size{image.size.width / toPixels_.scale.x, image.size.height / toPixels_.scale.x};
    copy(image, pixelRect(size, at, true), {.tint = tint}, at);
}

void Painter::copy(const Cached& image, const SDL_FRect& to, const Brush& brush, const Transform& at) {
    if ((!image.texture && !image.pixels) || to.w <= 0 || to.h <= 0) return;
    const SDL_Color color =
        brush.blend == Blend::additive ? asLight(brush.tint, at.alpha) : toColor(brush.tint, at.alpha);
    if (color.a == 0) return;
    stamps_.push_back({
        .texture = image.texture.get(),
        .pixels = image.pixels.get(),
        .place = to,
        .color = color,
        .opaque = image.opaque,
        .rotation = at.rotation,
        .flip = (at.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (at.scale.y < 0 ? SDL_FLIP_VERTICAL : 0),
    });
}

}  // namespace plinkadoo
