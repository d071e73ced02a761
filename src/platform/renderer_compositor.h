#pragma once

#include <cstddef>
#include <vector>

#include "platform/compositor.h"

namespace plinkadoo {

/// Draws with a graphics card, through its renderer, on a texture that keeps the frame: the screen behind a card keeps
/// nothing from one picture to the next.
class RendererCompositor : public Compositor {
public:
    explicit RendererCompositor(SDL_Renderer& renderer);

    SDL_Rect screen() const override;
    bool isSoftware() const override { return software_; }
    SDL_Renderer* renderer() const override { return renderer_; }

private:
    std::vector<SDL_Rect> redraw(Region& area, bool afresh) override;
    bool holdsLastFrame() const override { return kept_ != nullptr; }

    void redraw(const SDL_Rect& area);
    void apply(const Stamp& stamp, const SDL_Rect& area, std::size_t depth);
    /// Clears the layer's texture within the area, draws the layer's stamps into it, and puts it down.
    void applyLayer(const Stamp& stamp, const SDL_Rect& area, std::size_t depth);
    /// A screen's texture for the depth, none if it cannot be made.
    SDL_Texture* layerTexture(std::size_t depth);

    SDL_Renderer* renderer_;
    bool software_ = false;
    /// The last frame.
    Texture kept_;
    /// One for each depth of layers within layers.
    std::vector<Texture> layers_;
};

}  // namespace plinkadoo
