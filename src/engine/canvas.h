#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/geometry.h"

namespace plinkadoo {

/// A resource file and the content size at which it is shown.
struct Picture {
    std::string file;
    Size size;
};

enum class Blend { paint, additive };

/// How a picture is put on the canvas.
struct Brush {
    /// The part of the file to show, in fractions of its width and height. Without one, all of it.
    std::optional<Bounds> region;
    Color tint = white;
    Blend blend = Blend::paint;
};

/// The stroke straddles the rectangle's edge.
struct RectStyle {
    Color fill = white;
    double cornerRadius = 0;
    double strokeWidth = 0;
    Color stroke = black;
};

struct Font {
    double size = 16;
    bool bold = false;
};

struct TextStyle {
    Font font;
    Color color = white;
    bool embossed = false;
    /// Above 0, the text breaks into centred lines no wider than this.
    double wrapWidth = 0;
};

/// What the display tree draws on. Everything is centred on its transform's origin.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void drawPicture(const Picture& picture, const Brush& brush, const Transform& at) = 0;
    virtual void drawRect(Size size, const RectStyle& style, const Transform& at) = 0;
    virtual void drawText(const std::string& text, const TextStyle& style, const Transform& at) = 0;
    /// Draws what `content` draws as one picture, and puts that down at the alpha.
    virtual void drawLayer(double alpha, const std::function<void()>& content) = 0;
    /// Whether what is faded out all the way is drawn too: for a canvas that looks at all that a tree holds.
    virtual bool drawsFadedOut() const { return false; }
};

}  // namespace plinkadoo
