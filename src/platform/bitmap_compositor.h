#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "platform/compositor.h"
#include "platform/particle_shortcuts.h"

namespace plinkadoo {

/// Draws with the CPU, through pixman, on a bitmap in memory, and hands the screen only the changed rectangles.
class BitmapCompositor : public Compositor {
public:
    /// `screen` gives the bitmap for each frame, since a window's changes with its size.
    explicit BitmapCompositor(std::function<SDL_Surface*()> screen);
    ~BitmapCompositor() override;

    SDL_Rect screen() const override;
    void forget() override;
    bool isSoftware() const override { return true; }

private:
    struct KeptLayer;
    struct Turned {
        Pixels pixels;
        /// Of a picture kept as its alpha alone.
        std::optional<Peaks> peaks;
    };
    /// A picture as pixman puts it down: itself or its tinted copy, through its tint or over its fade.
    struct Paint {
        pixman_image_t* source = nullptr;
        Pixels tinted, through, fade;
    };

    std::vector<SDL_Rect> redraw(Region& area, bool afresh) override;

    /// The target's clip region must be `area`.
    void redraw(pixman_image_t& target, pixman_region32_t& area);
    void numberLayers(const std::vector<Stamp>& stamps);
    void putAll(const std::vector<Stamp>& stamps, pixman_image_t& target, pixman_region32_t& area, std::size_t depth);
    /// Pictures that lie on one another many times over are drawn at half the resolution and then magnified. Returns
    /// false, and draws nothing, where that would not pay.
    bool putSoftly(std::span<const Stamp> stamps, pixman_image_t& target, pixman_region32_t& area, std::size_t depth);
    /// At half the screen's resolution, with a pixel to spare; none if it cannot be made.
    pixman_image_t* halfLayer();
    void put(const Stamp& stamp, pixman_image_t& target, pixman_region32_t& area, std::size_t depth);
    /// A picture that is neither a layer nor turned once, within the box.
    void putPicture(const Stamp& stamp, pixman_image_t& target, const SDL_Rect& box);
    Paint paintOf(const Stamp& stamp, bool exact);
    void putLayer(const Stamp& stamp, pixman_image_t& target, pixman_region32_t& area, std::size_t depth);
    KeptLayer* keptLayer(const Stamp& stamp, std::size_t depth);
    /// A picture turned by quarters, as a scene is on a landscape screen, is turned once, which loses nothing, and
    /// then put down upright, which costs a fraction of turning it as it goes down. So is a particle's, which keeps
    /// its turn while it grows and fades.
    void putTurned(const Stamp& stamp, pixman_image_t& target, pixman_region32_t& area, std::size_t depth);
    /// The turned copy of the stamp's picture, made if this redraw or the one before it has none; none if it cannot be.
    const Turned* turnedCopy(const Stamp& stamp);

    std::function<SDL_Surface*()> bitmap_;
    /// The first layers of the last redraw, in the order in which they are drawn, with what they hold: a fading scene
    /// changes little within itself from one frame to the next. Each holds a screen.
    static constexpr std::size_t mostKeptLayers = 4;
    std::vector<std::unique_ptr<KeptLayer>> keptLayers_;
    /// For the layers beyond those, one for each depth of layers within layers.
    std::vector<std::unique_ptr<KeptLayer>> passingLayers_;
    std::map<const Stamp*, std::size_t> layerOrder_;
    Pixels halfLayer_;
    /// Turned copies, by picture, rotation and mirroring: those of the last redraw, and of the one before it.
    std::map<std::tuple<pixman_image_t*, double, int>, Turned> turns_, earlierTurns_;
    /// Room for a picture's tinted copy.
    std::vector<std::uint32_t> tinted_;
};

}  // namespace plinkadoo
