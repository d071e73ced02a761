#pragma once

#include <array>
#include <vector>

#include <SDL.h>

namespace plinkadoo {

/// Which pictures a graphics card is given on whole pixels. It would blur what stands still between pixels, and
/// rounding what drifts by less than a pixel a frame would make it stutter: still, still, then a jump. What moves by a
/// pixel or more a frame is put on whole pixels too, as the CPU puts all, since half a pixel is then a small part of
/// each step. Which picture was which is not known, so one whose size stood in the last frame less than a pixel away,
/// but not where it stands now, is taken to drift.
class Snapping {
public:
    /// Before each frame's pictures.
    void nextFrame();
    /// `exact` is where the picture would stand, between pixels.
    bool snaps(const SDL_FRect& exact);

private:
    /// Size, then place, so that those of a size lie together, in their order across.
    using Place = std::array<float, 4>;
    /// Of the last frame, sorted, and of this one so far.
    std::vector<Place> before_, now_;
};

}  // namespace plinkadoo
