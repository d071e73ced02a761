#pragma once

#include <vector>

#include <pixman.h>

#include "platform/sdl.h"

namespace plinkadoo {

/// Pixels in memory with their alpha multiplied in, which is how the CPU draws.
using Pixels = Handle<pixman_image_t, pixman_image_unref>;

struct Region;

/// One thing on the screen, in pixels: a tinted picture, a layer of other stamps if it has none, or else a plain
/// rectangle. A picture is a texture with a graphics card, else pixels.
struct Stamp {
    SDL_Texture* texture = nullptr;
    pixman_image_t* pixels = nullptr;
    SDL_FRect place{};
    SDL_Color color{};
    /// A picture without see-through pixels, which covers what lies beneath unless it is faded or turned.
    bool opaque = false;
    double rotation = 0;
    int flip = SDL_FLIP_NONE;
    /// Drawn together, lowest first, and put down at the colour's alpha.
    std::vector<Stamp> layer;

    /// The pixels that it may touch.
    SDL_Rect reach() const;
    bool coversBeneath() const { return opaque && color.a == 255 && rotation == 0; }
    bool operator==(const Stamp& other) const;
};

/// Takes in every pixel at which the two lists of stamps may differ.
void addDifference(const std::vector<Stamp>& before, const std::vector<Stamp>& now, Region& area);

/// Puts a frame's stamps on the screen. It keeps the last frame and redraws only the parts that differ: little moves
/// in most scenes, and without a graphics card drawing is nearly all of the app's work. A graphics card draws through
/// its renderer (`RendererCompositor`), the CPU on a bitmap in memory (`BitmapCompositor`).
class Compositor {
public:
    Compositor() = default;
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;
    virtual ~Compositor() = default;

    virtual SDL_Rect screen() const = 0;
    /// Lowest first. The screen is black outside `clip`, which must depend on nothing but the screen's size.
    /// Returns the parts of the screen that changed, none if nothing did.
    std::vector<SDL_Rect> draw(std::vector<Stamp> stamps, const SDL_Rect& clip);
    /// Has the next frame drawn whole. Call it when a picture of the last frame goes, since a new one may get its
    /// address, or when the screen has lost what it showed.
    virtual void forget() { afresh_ = true; }

    /// Draws on the CPU, which cuts fractions of a pixel off, so that places are best given rounded.
    virtual bool isSoftware() const = 0;
    /// The graphics card's renderer, which the textures are made for, or none.
    virtual SDL_Renderer* renderer() const { return nullptr; }

protected:
    /// Draws the frame's stamps within the area, on a screen first cleared to black if `afresh`, and returns the parts
    /// of the screen that changed.
    virtual std::vector<SDL_Rect> redraw(Region& area, bool afresh) = 0;
    /// Whether the screen still holds the last frame, as it does unless it was lost.
    virtual bool holdsLastFrame() const { return true; }

    const std::vector<Stamp>& stamps() const { return stamps_; }
    /// The size of the screen drawn on, as of the frame being drawn.
    const SDL_Rect& drawnScreen() const { return screen_; }

private:
    bool afresh_ = true;
    SDL_Rect screen_{};
    std::vector<Stamp> stamps_;
};

}  // namespace plinkadoo
