#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <pixman.h>

#include "platform/compositor.h"

// The CPU's ways of drawing many particles at a fraction of what drawing each exactly costs: a firework's burst puts
// down hundreds of faint, magnified, turned pictures kept as their alpha alone. Each differs from the exact drawing
// by as little as its comment says.

namespace plinkadoo {

/// Turning once: a picture kept as its alpha alone, as a particle's is, and scaled alike both ways, can be turned once
/// at its own size, to within half a pixel, and then put down upright. Its copy is filtered once more, which the eye
/// cannot tell on pictures this soft, and a particle keeps its turn for its life unless its type turns it.
bool turnsOnce(const Stamp& stamp);

/// The size of a picture's turned copy, in its own pixels. A quarter turn moves each pixel onto one of the copy's. Any
/// other filters, and the copy keeps a clear pixel around what it turned, for the filter's reach.
SDL_Point turnedSize(int width, int height, double rotation);
/// Where a picture's turned copy is put down upright: its corner, about the place's centre, and the scale of its
/// pixels, which are scaled as the picture's are, as a quarter turn takes them across.
struct Upright {
    float x, y, scaleX, scaleY;
};
Upright uprightPlace(const Stamp& stamp, SDL_Point turned);

/// Draws an alpha picture turned onto a clear one, filtered as pixman filters: pixman's general path, which turning
/// takes, costs several times as much a pixel, and a burst of fireworks turns hundreds of pictures at once.
void turnAlpha(pixman_image_t& picture, pixman_image_t& onto, const pixman_f_transform& towardsPicture);

/// The highest alpha of each row and of each column of an alpha picture.
struct Peaks {
    explicit Peaks(pixman_image_t& picture);
    std::vector<std::uint8_t> rows, columns;
};

/// Leaving out the faint: of a faint or faded particle, much is too faint to leave a level on the screen. The part of
/// the alpha picture around what its tint of alpha `alpha` leaves a level of, as far as the filter reaches, or none if
/// it leaves none. Its left edge is on a whole word, as pixman likes.
std::optional<SDL_Rect> seenPart(const Peaks& peaks, std::uint8_t alpha);

/// Half the resolution: a picture kept as its alpha alone and magnified at least one and a half times both ways, as a
/// firework's sparks and smoke are, keeps nearly all that it shows when drawn at half the screen's resolution and
/// magnified once more: its edges soften by less than a pixel. A frame of the fireworks show at 2560 x 1440 differs
/// from one drawn whole by 0.05 to 0.09 of 255 a channel on average.
bool isSoftLight(const Stamp& stamp);

/// Each box of the region, halved and rounded outwards, and grown by a pixel for the filter's reach.
std::vector<pixman_box32_t> halved(const pixman_region32_t& region);

}  // namespace plinkadoo
