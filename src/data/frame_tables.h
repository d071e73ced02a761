#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/sprite.h"

namespace plinkadoo {

/// Describes one image sheet, and names its frames.
struct FrameTable {
    SheetTable sheet;
    std::map<std::string, int> frameIndex;

    const SheetTable& getSheet() const { return sheet; }
    std::optional<int> getFrameIndex(const std::string& name) const;
    /// The same frames in the form of the sprite data.
    FrameList getSpriteSheetData() const;
};

/// "vibratorys.png": frames 1 and 2 are the vibratory roller's shake, 3 and 4 its tyres.
extern const FrameTable vibratorys;
/// "roadrollers.png": frames 1 to 3 are the road roller's drum, 4 and 5 its tyre.
extern const FrameTable roadrollers;

}  // namespace plinkadoo
