#pragma once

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
    void draw(std::vector<Stamp> stamps, const SDL_Rect& screen, const SDL_Rect& clip);
    /// Call it when a texture of the last frame goes: a new one may get its address.
    void forget() { kept_.reset(); }

    bool isSoftware() const { return software_; }

private:
    void clear();
    void redraw(const SDL_Rect& area);
    void apply(const Stamp& stamp, const SDL_Rect& area, std::size_t depth);
    /// Clears the layer's texture within the area, draws the layer's stamps into it, and puts it down.
    void applyLayer(const Stamp& stamp, const SDL_Rect& area, std::size_t depth);

    SDL_Renderer& renderer_;
    bool software_ = false;
    Texture kept_;
    SDL_Rect screen_{};
    std::vector<Stamp> stamps_;
    /// One for each depth of layers within layers.
    std::vector<Texture> layers_;
};

}  // namespace plinkadoo
