#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "platform/sdl.h"

namespace plinkadoo {

/// One thing on the screen, in pixels: a tinted texture, a layer of other stamps if it has none, or else a plain
/// rectangle.
struct Stamp {
    SDL_Texture* texture = nullptr;
    SDL_FRect place{};
    SDL_Color color{};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    double rotation = 0;
    int flip = SDL_FLIP_NONE;
    /// Drawn together, lowest first, and put down at the colour's alpha.
    std::vector<Stamp> layer;

    /// The pixels that it may touch.
    SDL_Rect reach() const;
    bool operator==(const Stamp& other) const;
};

/// Puts a frame's stamps on the screen. It keeps the last frame and redraws only the part that differs: little moves
/// in most scenes, and without a graphics card drawing is nearly all of the app's work.
class Compositor {
public:
    explicit Compositor(SDL_Renderer& renderer);

    /// Lowest first. The screen is black outside `clip`, which must depend on nothing but the screen's size.
    /// Returns the part of the screen that changed, which is empty if nothing did.
    SDL_Rect draw(std::vector<Stamp> stamps, const SDL_Rect& screen, const SDL_Rect& clip);
    /// Has the next frame drawn whole. Call it when a texture of the last frame goes, since a new one may get its
    /// address, or when the screen has lost what it showed.
    void forget();

    bool isSoftware() const { return software_; }

private:
    /// By texture and size. SDL's software renderer shifts a picture that it scales when it clips it, which would
    /// leave seams: where a redraw cuts through a scaled picture, a copy at the drawn size is put down instead.
    using ScaledCopies = std::map<std::tuple<SDL_Texture*, int, int>, Texture>;

    void clear();
    void redraw(const SDL_Rect& area);
    void apply(const Stamp& stamp, const SDL_Rect& area, ScaledCopies& earlier, std::size_t depth);
    /// Clears the layer's texture within the area, draws the layer's stamps into it, and puts it down.
    void applyLayer(const Stamp& stamp, const SDL_Rect& area, ScaledCopies& earlier, std::size_t depth);
    SDL_Texture* scaledOnce(const Stamp& stamp, const SDL_Rect& area, ScaledCopies& earlier);

    SDL_Renderer& renderer_;
    /// Draws straight on a bitmap, which keeps the last frame by itself.
    bool software_ = false;
    bool afresh_ = true;
    /// With a graphics card, the last frame.
    Texture kept_;
    SDL_Rect screen_{};
    std::vector<Stamp> stamps_;
    ScaledCopies scaled_;
    /// One for each depth of layers within layers.
    std::vector<Texture> layers_;
};

}  // namespace plinkadoo
