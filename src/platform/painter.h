#pragma once

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/compositor.h"
#include "platform/sdl.h"
#include "platform/system_font.h"

namespace plinkadoo {

/// Draws an engine with a graphics card's renderer, or with the CPU on a bitmap in memory. A picture is made ready
/// when it first shows, and let go once it has not shown for a while.
class Painter : private Canvas {
public:
    Painter(SDL_Renderer& renderer, SystemFont& font) : font_(font), compositor_(renderer) {}
    /// `screen` gives the bitmap for each frame, since a window's changes with its size.
    Painter(std::function<SDL_Surface*()> screen, SystemFont& font) : font_(font), compositor_(std::move(screen)) {}

    /// Returns the parts of the screen that changed, none if nothing did.
    std::vector<SDL_Rect> paint(const Engine& engine);
    /// For when the screen has lost what it showed.
    void redrawAll() { compositor_.forget(); }
    /// For when the graphics device has lost its textures.
    void forgetTextures();

private:
    /// A file name or a text, and whatever numbers decide how its bitmap looks.
    using TextureKey = std::pair<std::string, std::array<double, 10>>;
    struct Cached {
        Texture texture;
        /// Without a graphics card.
        Pixels pixels;
        Size size;
        bool opaque = false;
        Frames lastShown{0};
    };

    void drawPicture(const Picture& picture, const Brush& brush, const Transform& at) override;
    void drawRect(Size size, const RectStyle& style, const Transform& at) override;
    void drawText(const std::string& text, const TextStyle& style, const Transform& at) override;
    void drawLayer(double alpha, const std::function<void()>& content) override;

    /// A bitmap, and how many of its pixels make a content unit.
    struct LoadedPicture {
        Surface bitmap;
        double density = 1;
    };
    /// From the sharpest of the variants that exists, else from the plain file.
    LoadedPicture loadPicture(const Picture& picture, const std::optional<Bounds>& region,
                              std::span<const PictureVariant> variants) const;
    /// `make` gives the bitmap if there is none yet. A template, so that the frames of a still screen ask no memory.
    template <class Make>
    const Cached& cached(const TextureKey& key, const Make& make);
    bool isOnScreen(Size size, const Transform& at) const;
    SDL_FRect pixelRect(Size size, const Transform& at, bool snap) const;
    /// Shows a bitmap that was made for the screen's own resolution.
    void copyExact(const Cached& image, Color tint, const Transform& at);
    void copy(const Cached& image, const SDL_FRect& to, const Brush& brush, const Transform& at);

    SystemFont& font_;
    Compositor compositor_;
    std::map<TextureKey, Cached> textures_;
    /// By file, then by the sharpest variant allowed; 0 until it is known.
    std::map<std::string, std::vector<double>> densities_;

    // Of the frame being painted.
    const Engine* engine_ = nullptr;
    Transform toPixels_;
    SDL_Rect clip_{};
    std::vector<Stamp> stamps_;
};

}  // namespace plinkadoo
