#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/canvas.h"
#include "platform/compositor.h"
#include "platform/sdl.h"

namespace plinkadoo {

inline Uint8 toByte(double fraction) {
    return static_cast<Uint8>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255));
}

// Bitmaps, each null if it cannot be made.

/// A picture file, or the part of it that fractions of its width and height give, to be shrunk.
Surface loadBitmap(const std::filesystem::path& file, const std::optional<Bounds>& part);
/// A loaded picture halved as often as asked, since the renderer's own filter shimmers below half size, and ready to
/// become a texture.
Surface shrunk(Surface bitmap, int halvings);

/// Whether the bitmap covers all that it is drawn over.
bool isOpaque(SDL_Surface& bitmap);

/// As the CPU draws it, with each colour multiplied by its alpha. A picture that is white but for its alpha keeps only
/// its alpha, through which its tint is drawn.
Pixels toPixels(SDL_Surface& bitmap, bool opaque);

/// A smooth-edged rectangle, with room around it for its stroke.
Surface rectBitmap(Size size, const RectStyle& style, double pixelsPerUnit);

}  // namespace plinkadoo
