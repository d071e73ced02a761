#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/background.h"
#include "platform/bitmap_compositor.h"
#include "platform/renderer_compositor.h"
#include "platform/sdl.h"
#include "platform/snapping.h"
#include "platform/system_font.h"

namespace plinkadoo {

/// Draws an engine with a graphics card's renderer, or with the CPU on a bitmap in memory. A picture is made ready
/// when it first shows, or decoded in the background before then when a scene is readied, and let go once it has not
/// shown for a while.
class Painter : private Canvas, public Preloader {
public:
    Painter(SDL_Renderer& renderer, SystemFont& font)
        : font_(font), compositor_(std::make_unique<RendererCompositor>(renderer)) {}
    /// `screen` gives the bitmap for each frame, since a window's changes with its size.
    Painter(std::function<SDL_Surface*()> screen, SystemFont& font)
        : font_(font), compositor_(std::make_unique<BitmapCompositor>(std::move(screen))) {}

    /// Returns the parts of the screen that changed, none if nothing did.
    std::vector<SDL_Rect> paint(const Engine& engine);
    /// For when the screen has lost what it showed.
    void redrawAll() { compositor_->forget(); }
    /// For when the graphics device has lost its textures.
    void forgetTextures();
    /// Makes what `content` shows ready for the screen of the last frame painted: its pictures in the background, its
    /// shapes and texts at once. Before the first frame nothing is known of the screen, and all is ready.
    bool ready(const Group& content) override;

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

    class Readier;
    class Keeper;

    void drawPicture(const Picture& picture, const Brush& brush, const Transform& at) override;
    void drawRect(Size size, const RectStyle& style, const Transform& at) override;
    void drawText(const std::string& text, const TextStyle& style, const Transform& at) override;
    void drawLayer(double alpha, const std::function<void()>& content) override;

    /// A bitmap, and how many of its pixels make a content unit.
    struct LoadedPicture {
        Surface bitmap;
        double density = 1;
    };
    /// From the sharpest of the variants that exists, else from the plain file. `path` is the plain file's, `width` the
    /// picture's in content units.
    static LoadedPicture loadPicture(const std::filesystem::path& path, double width,
                                     const std::optional<Bounds>& region, std::span<const PictureVariant> variants);
    /// A picture decoded in the background: without a bitmap if it cannot be loaded.
    struct Prepared {
        Surface bitmap;
        /// Without a graphics card.
        Pixels pixels;
        double density = 0;
        int halvings = 0;
    };
    /// Loads, halves for `shown` pixels to the unit and, for the CPU, converts: the work of the background, or of the
    /// frame that first shows the picture.
    static Prepared decode(const std::filesystem::path& path, double width, const std::optional<Bounds>& region,
                           std::span<const PictureVariant> variants, double shown, bool software);
    /// The variants that may show a picture drawn so, the sharpest first, and how many pixels a content unit covers.
    struct Choice {
        std::span<const PictureVariant> variants;
        std::size_t variant = 0;
        double shown = 1;
    };
    Choice choose(const Transform& at) const;
    /// The key of a picture's texture; halvings of -1 name its loading, whatever it is halved to.
    static TextureKey pictureKey(const Picture& picture, const Brush& brush, std::size_t variant, int halvings);
    /// Where the texture's halving is known already.
    std::optional<TextureKey> knownKey(const Picture& picture, const Brush& brush, const Choice& chosen);
    static TextureKey rectKey(Size size, const RectStyle& style);
    static TextureKey textKey(const std::string& text, const TextStyle& style);
    /// Asks for the picture in the background unless it is ready, and says whether it is.
    bool prepare(const Picture& picture, const Brush& brush, const Transform& at);
    /// Takes a picture from the background, where it was asked for by `load`.
    void adopt(const TextureKey& load, Prepared prepared);
    std::vector<double>& densities(const std::string& file);
    /// `make` gives the bitmap if there is none yet. A template, so that the frames of a still screen ask no memory.
    template <class Make>
    const Cached& cached(const TextureKey& key, const Make& make);
    void fill(Cached& entry, SDL_Surface& bitmap, Pixels pixels);
    bool isOnScreen(Size size, const Transform& at) const;
    /// Whether a picture is put on whole pixels: on the CPU always, with a graphics card unless it drifts by less than
    /// a pixel a frame.
    bool snaps(Size size, const Transform& at);
    SDL_FRect pixelRect(Size size, const Transform& at, bool snap) const;
    /// Shows a bitmap that was made for the screen's own resolution.
    void copyExact(const Cached& image, Color tint, const Transform& at);
    void copy(const Cached& image, const SDL_FRect& to, const Brush& brush, const Transform& at);

    SystemFont& font_;
    std::unique_ptr<Compositor> compositor_;
    std::map<TextureKey, Cached> textures_;
    /// By file, then by the sharpest variant allowed; 0 until it is known.
    std::map<std::string, std::vector<double>> densities_;
    /// When textures that have not shown for a while may next be let go.
    Frames nextLetGo_{0};
    /// The pictures asked of the background and not taken yet, by their loading's key.
    std::set<TextureKey> preparing_;
    /// Its work holds copies of all that it uses.
    Background<TextureKey, Prepared> background_;

    Snapping snapping_;

    // Of the frame being painted.
    const Engine* engine_ = nullptr;
    Transform toPixels_;
    SDL_Rect clip_{};
    std::vector<Stamp> stamps_;
};

}  // namespace plinkadoo
