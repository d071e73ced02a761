#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/canvas.h"
#include "platform/sdl.h"

namespace plinkadoo {

inline Uint8 toByte(double fraction) {
    return static_cast<Uint8>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255));
}

// Bitmaps ready to become textures. Each is null if it cannot be made.

/// A picture file or a part of it, halved as often as asked: the renderer's own filter shimmers below half size.
Surface loadBitmap(const std::filesystem::path& file, const std::optional<SDL_Rect>& part, int halvings);

/// A smooth-edged rectangle, with room around it for its stroke.
Surface rectBitmap(Size size, const RectStyle& style, double pixelsPerUnit);

}  // namespace plinkadoo
