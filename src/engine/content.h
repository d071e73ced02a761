#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace plinkadoo {

/// A sharper copy of the pictures, used from a certain number of pixels per content unit.
struct PictureVariant {
    std::string suffix;
    double fromScale = 0;
};

/// How content units meet the screen: the area is scaled to fit whole, and centred.
struct ContentConfig {
    Size area;
    /// How far drawing may reach into the letterbox margins.
    Bounds drawable;
    /// Sharpest first.
    std::vector<PictureVariant> variants;

    /// From content units to the pixels of a screen.
    Transform fitInto(Size screen) const {
        const double scale = std::fmin(screen.width / area.width, screen.height / area.height);
        return {{(screen.width - area.width * scale) / 2, (screen.height - area.height * scale) / 2}, scale};
    }
};

}  // namespace plinkadoo
